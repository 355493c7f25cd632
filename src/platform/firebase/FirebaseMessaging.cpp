#include "src/platform/firebase/FirebaseMessaging.h"

#include <memory>

#include "src/platform/PerAppState.h"

namespace platform {
namespace {
struct Events {
  std::shared_ptr<FirebaseMessaging::MessageReceivedEvent> messageReceived =
      std::make_shared<FirebaseMessaging::MessageReceivedEvent>();
};
detail::PerAppState<Events>& S() {
  static detail::PerAppState<Events> s;
  return s;
}
}  // namespace

FirebaseMessaging::MessageReceivedEvent& FirebaseMessaging::OnMessageReceived() {
  return *S().Read([](const Events& e) { return e.messageReceived; });
}

}  // namespace platform
