#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kInputHookOrder = -1000;  // before anything else reads the frame's input
bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// This frame's edges of keys or buttons from the fed changes: one edge per key a frame;
// a second change of a key that already moved waits, with that key's later changes, for
// the next frame.
template <class Event, class State, size_t N, class IndexOf>
void ApplyEdges(std::deque<Event>& events, std::array<State, N>& states, IndexOf indexOf) {
  for (auto& k : states) k.pressed = k.released = false;
  std::array<bool, N> blocked{};
  std::deque<Event> later;
  for (const Event& e : events) {
    const size_t i = indexOf(e);
    State& k = states[i];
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
  events = std::move(later);
}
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

bool InputService::Types(Key key) {
  return key == Key::Space || (key >= Key::Alpha0 && key <= Key::Alpha9) || (key >= Key::A && key <= Key::Z);
}

void InputService::FeedKey(Key key, bool down) {
  if (key == Key::None || Index(key) == 0) return;
  // A field takes what these keys type; as keys they would fire commands meanwhile.
  if (down && textInputActive_ && Types(key)) return;
  keyEvents_.push_back({key, down});
}

void InputService::FeedMouseButton(int button, bool down) {
  if (button < 1 || button > kExtraButtons) return;
  buttonEvents_.push_back({button, down});
}

void InputService::FeedText(const std::string& utf8) {
  if (textInputActive_) pendingText_ += utf8;
}

void InputService::SetTextInputActive(bool active) {
  textInputActive_ = active;
  if (!active) pendingText_.clear();
}

void InputService::ReleaseAll() {
  pointerEvents_.clear();
  keyEvents_.clear();
  buttonEvents_.clear();
  pendingText_.clear();
  if (pointerHeld_) pointerEvents_.push_back({pointerPos_, false});
  for (size_t i = 1; i < kKeyCount; ++i)
    if (keys_[i].held) keyEvents_.push_back({static_cast<Key>(i), false});
  for (int b = 0; b < kExtraButtons; ++b)
    if (buttons_[static_cast<size_t>(b)].held) buttonEvents_.push_back({b + 1, false});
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

  ApplyEdges(keyEvents_, keys_, [](const KeyEvent& e) { return Index(e.key); });
  ApplyEdges(buttonEvents_, buttons_, [](const ButtonEvent& e) { return static_cast<size_t>(e.button - 1); });
  inputString_.swap(pendingText_);
  pendingText_.clear();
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

bool InputService::MouseButtonPressedThisFrame(int button) const {
  if (button == 0) return pointerPressed_;
  return button >= 1 && button <= kExtraButtons && buttons_[static_cast<size_t>(button - 1)].pressed;
}
bool InputService::MouseButtonHeld(int button) const {
  if (button == 0) return pointerHeld_;
  return button >= 1 && button <= kExtraButtons && buttons_[static_cast<size_t>(button - 1)].held;
}
bool InputService::MouseButtonReleasedThisFrame(int button) const {
  if (button == 0) return pointerReleased_;
  return button >= 1 && button <= kExtraButtons && buttons_[static_cast<size_t>(button - 1)].released;
}

bool InputService::anyKeyHeld() const {
  if (pointerHeld_) return true;
  if (std::any_of(buttons_.begin(), buttons_.end(), [](const KeyState& b) { return b.held; })) return true;
  return std::any_of(keys_.begin() + 1, keys_.end(), [](const KeyState& k) { return k.held; });
}

bool InputService::anyKeyPressedThisFrame() const {
  if (pointerPressed_) return true;
  if (std::any_of(buttons_.begin(), buttons_.end(), [](const KeyState& b) { return b.pressed; })) return true;
  return std::any_of(keys_.begin() + 1, keys_.end(), [](const KeyState& k) { return k.pressed; });
}

}  // namespace engine
