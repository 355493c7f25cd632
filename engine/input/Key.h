#pragma once
// Keyboard keys the game can ask about. Escape is the phone's back key; desktop back
// ends also send it for Backspace.
#include <cstddef>

namespace engine {

enum class Key {
  None = 0,
  Escape,
  Return,
  Space,
  Tab,
  LeftShift,
  LeftControl,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count  // not a key: the number of entries
};

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

}  // namespace engine
