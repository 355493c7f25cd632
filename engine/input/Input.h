#pragma once
// Static view of the current App's input, in the words game code uses. Without an App
// everything reads as idle.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/InputService.h"
#include "engine/input/Key.h"

namespace engine {

class Input {
 public:
  // Mouse button 0 is the primary pointer (the first finger on a touch screen), 1 the
  // secondary button and 2 the middle one; other buttons are never down.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 mousePosition();  // screen pixels, origin bottom-left, z 0
  static int touchCount();
  // Only the first touch exists; another index logs an error and gives an idle touch.
  static Touch GetTouch(int index);
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKey();
  static bool anyKeyDown();
  // What the keyboard typed since the last frame while a text field listened ("\b" a
  // deleted character, "\n" Return).
  static std::string inputString();
};

}  // namespace engine
