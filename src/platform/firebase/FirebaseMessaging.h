#pragma once
// The push-message event of the messaging SDK's start-up: raised for every push message
// received, with its sender. The remote profile listens to it. It lives with the current
// App; any thread may subscribe.
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/firebase/FirebaseMessageArgs.h"

namespace platform {

class FirebaseMessaging {
 public:
  // (sender, message)
  using MessageReceivedEvent = foundation::AtomicEvent<const void*, const FirebaseMessageArgs&>;
  static MessageReceivedEvent& OnMessageReceived();
};

}  // namespace platform
