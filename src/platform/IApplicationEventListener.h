#pragma once
namespace platform {

// Hears the app's focus changes, pauses, returns and quit through ApplicationEventHelper,
// smaller callbackOrder first.
class IApplicationEventListener {
 public:
  virtual ~IApplicationEventListener() = default;
  virtual int callbackOrder() const = 0;
  virtual void OnFocusChanged(bool focused) = 0;
  // True when the app goes to the background, false when it returns.
  virtual void OnPauseChanged(bool paused) = 0;
  virtual void OnQuitting() = 0;
};

// Called on each pass of the engine's immediate-mode interface.
class IGuiListener {
 public:
  virtual ~IGuiListener() = default;
  virtual void OnGuiEvent() = 0;
};

}  // namespace platform
