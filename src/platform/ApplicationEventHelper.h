#pragma once
// The ordered fan-out of the app's focus, pause and quit to plain objects (module
// contexts, senders, log managers), and of the interface pass. One persistent component
// receives the engine's calls and forwards them here. Listeners are held weakly: one
// that goes away simply stops hearing. Main thread.
#include <memory>
#include <vector>

#include "src/platform/IApplicationEventListener.h"

namespace platform {

class ApplicationEventHelper {
 public:
  static constexpr const char* kObjectName = "SvcPlatformBaseApplicationEventHelper";

  // Makes the persistent object with its ApplicationEventBehaviour (before the first scene).
  static void Initialize();

  // Adding a listener already present changes nothing; removing an absent one neither.
  static void AddListener(const std::shared_ptr<IApplicationEventListener>& listener);
  static void RemoveListener(const std::shared_ptr<IApplicationEventListener>& listener);
  static void RemoveListener(const IApplicationEventListener* listener);
  static void AddGuiListener(const std::shared_ptr<IGuiListener>& listener);
  static void RemoveGuiListener(const std::shared_ptr<IGuiListener>& listener);
  static void RemoveGuiListener(const IGuiListener* listener);

  // The fan-outs, as the behaviour calls them. What a listener throws ends that fan-out
  // and goes to the caller.
  static void FanOutFocus(bool focused);
  static void FanOutPause(bool paused);
  static void FanOutQuit();
  static void FanOutGui();

  static size_t ListenerCount();
};

}  // namespace platform
