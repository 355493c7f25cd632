#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kInputHookOrder = -1000;  // before anything else reads the frame's input
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

InputService::InputService(App& app) : app_(app) {
  hook_ = app_.AddHook(Phase::Input, [this] { BeginFrame(); }, kInputHookOrder);
}

InputService::~InputService() { app_.RemoveHook(hook_); }

size_t InputService::Index(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kKeyCount ? i : 0;
}

void InputService::FeedPointer(Vec2 screenPx, bool down) {
  // A broken event (NaN from a driver) keeps the last good position.
  if (!Finite(screenPx)) screenPx = pointerEvents_.empty() ? pointerPos_ : pointerEvents_.back().pos;
  pointerEvents_.push_back({screenPx, down});
}

void InputService::FeedTouchCount(int count) { fedTouches_ = std::max(0, count); }

void InputService::FeedKey(Key key, bool down) {
  if (key == Key::None || Index(key) == 0) return;
  keyEvents_.push_back({key, down});
}

void InputService::ReleaseAll() {
  pointerEvents_.clear();
  keyEvents_.clear();
  if (pointerHeld_) pointerEvents_.push_back({pointerPos_, false});
  for (size_t i = 1; i < kKeyCount; ++i)
    if (keys_[i].held) keyEvents_.push_back({static_cast<Key>(i), false});
  fedTouches_ = 0;
}

void InputService::BeginFrame() {
  previousPos_ = pointerPos_;
  pointerPressed_ = pointerReleased_ = false;
  bool edge = false;
  while (!pointerEvents_.empty()) {
    PointerEvent e = pointerEvents_.front();
    if (e.down != pointerHeld_) {
      if (edge) break;  // the second edge waits for the next frame
      edge = true;
      pointerHeld_ = e.down;
      (e.down ? pointerPressed_ : pointerReleased_) = true;
    }
    pointerPos_ = e.pos;
    pointerEvents_.pop_front();
  }

  for (auto& k : keys_) k.pressed = k.released = false;
  std::vector<bool> blocked(kKeyCount, false);
  std::deque<KeyEvent> later;
  for (const KeyEvent& e : keyEvents_) {
    size_t i = Index(e.key);
    KeyState& k = keys_[i];
    if (blocked[i]) {
      later.push_back(e);
      continue;
    }
    if (e.down == k.held) continue;  // repeat of the state it is in
    if (k.pressed || k.released) {
      blocked[i] = true;
      later.push_back(e);
      continue;
    }
    k.held = e.down;
    (e.down ? k.pressed : k.released) = true;
  }
  keyEvents_ = std::move(later);
}

int InputService::touchCount() const {
  int fromPointer = (pointerHeld_ || pointerReleased_) ? 1 : 0;
  return std::max(fedTouches_, fromPointer);
}

Touch InputService::touch() const {
  Touch t;
  t.position = pointerPos_;
  t.deltaPosition = pointerPos_ - previousPos_;
  if (pointerPressed_) t.phase = TouchPhase::Began;
  else if (pointerReleased_) t.phase = TouchPhase::Ended;
  else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) t.phase = TouchPhase::Moved;
  else t.phase = TouchPhase::Stationary;
  return t;
}

bool InputService::KeyPressedThisFrame(Key key) const { return Index(key) && keys_[Index(key)].pressed; }
bool InputService::KeyHeld(Key key) const { return Index(key) && keys_[Index(key)].held; }
bool InputService::KeyReleasedThisFrame(Key key) const { return Index(key) && keys_[Index(key)].released; }

bool InputService::anyKeyHeld() const {
  if (pointerHeld_) return true;
  return std::any_of(keys_.begin() + 1, keys_.end(), [](const KeyState& k) { return k.held; });
}

bool InputService::anyKeyPressedThisFrame() const {
  if (pointerPressed_) return true;
  return std::any_of(keys_.begin() + 1, keys_.end(), [](const KeyState& k) { return k.pressed; });
}

}  // namespace engine
