#pragma once
// The App's pointer, touch and key state. Back ends (the SDL window, scripted tests)
// feed raw changes at any time; at the start of each frame (Phase::Input) the service
// turns them into this frame's state: pressed this frame, held, released this frame.
// A press and a release fed between two frames are spread over two frames, so a quick
// tap is never lost and each frame sees at most one edge per button or key.
//
// Typed text arrives apart from the keys: while a text field listens (text input is
// active) the back ends feed what the keyboard types, "\b" for a deleted character and
// "\n" for Return, and the frame's text is what was fed since the last frame. While text
// input is active the keys that type (letters, digits, space) are not pressed as keys,
// so typing into a field never fires a key command.
#include <array>
#include <deque>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Stationary;
};

class InputService final : public AppService {
 public:
  explicit InputService(App& app);
  ~InputService() override;

  // ---- fed by back ends ----
  // The primary pointer (mouse button 0 or the first finger) at `screenPx`, pixels of
  // the App's screen with the origin at the bottom-left corner.
  void FeedPointer(Vec2 screenPx, bool down);
  // Fingers on the screen as the device reports them; pointer-only back ends need not
  // call it (the pointer counts as one touch while it is down).
  void FeedTouchCount(int count);
  void FeedKey(Key key, bool down);
  // The secondary (1) and middle (2) mouse buttons; the pointer's position comes from
  // FeedPointer. Other buttons are ignored.
  void FeedMouseButton(int button, bool down);
  // Text typed on the keyboard (UTF-8), while text input is active; ignored otherwise.
  void FeedText(const std::string& utf8);
  // Whether a text field listens; the window back end follows it (the system's text
  // input and on-screen keyboard).
  void SetTextInputActive(bool active);
  bool textInputActive() const { return textInputActive_; }
  // Forgets every fed change and releases everything at once (e.g. on focus loss).
  void ReleaseAll();

  // ---- this frame's state ----
  bool pointerPressedThisFrame() const { return pointerPressed_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerReleasedThisFrame() const { return pointerReleased_; }
  Vec2 pointerPosition() const { return pointerPos_; }
  int touchCount() const;
  Touch touch() const;  // the primary touch
  bool KeyPressedThisFrame(Key key) const;
  bool KeyHeld(Key key) const;
  bool KeyReleasedThisFrame(Key key) const;
  bool anyKeyHeld() const;
  bool anyKeyPressedThisFrame() const;
  // Button 0 is the pointer; 1 and 2 as fed by FeedMouseButton.
  bool MouseButtonPressedThisFrame(int button) const;
  bool MouseButtonHeld(int button) const;
  bool MouseButtonReleasedThisFrame(int button) const;
  // What was typed since the last frame.
  const std::string& inputString() const { return inputString_; }

 private:
  struct PointerEvent {
    Vec2 pos;
    bool down;
  };
  struct KeyEvent {
    Key key;
    bool down;
  };
  struct KeyState {
    bool held = false, pressed = false, released = false;
  };
  struct ButtonEvent {
    int button;
    bool down;
  };
  static constexpr int kExtraButtons = 2;  // secondary and middle
  void BeginFrame();
  static size_t Index(Key key);
  static bool Types(Key key);

  App& app_;
  int hook_ = 0;
  std::deque<PointerEvent> pointerEvents_;
  std::deque<KeyEvent> keyEvents_;
  Vec2 pointerPos_;
  Vec2 previousPos_;
  bool pointerHeld_ = false;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  int fedTouches_ = 0;
  std::array<KeyState, kKeyCount> keys_{};
  std::deque<ButtonEvent> buttonEvents_;
  std::array<KeyState, kExtraButtons> buttons_{};
  std::string pendingText_;
  std::string inputString_;
  bool textInputActive_ = false;
};

}  // namespace engine
