#pragma once
// Firebase's start-up and push messages. For now only the push-message event, which the
// remote profile listens to; the messaging start-up raises it for every message received.
// The event lives with the current App; any thread may subscribe.
#include "src/foundation/core/AtomicEvent.h"
#include "src/platform/firebase/FirebaseMessageArgs.h"

namespace platform {

class FirebaseInitializer {
 public:
  // (sender, message)
  using MessageReceivedEvent = foundation::AtomicEvent<const void*, const FirebaseMessageArgs&>;
  static MessageReceivedEvent& OnMessageReceived();
};

}  // namespace platform
