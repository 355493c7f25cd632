#include "src/platform/firebase/FirebaseInitializer.h"

#include <memory>

#include "src/platform/PerAppState.h"

namespace platform {
namespace {
struct Events {
  std::shared_ptr<FirebaseInitializer::MessageReceivedEvent> messageReceived =
      std::make_shared<FirebaseInitializer::MessageReceivedEvent>();
};
detail::PerAppState<Events>& S() {
  static detail::PerAppState<Events> s;
  return s;
}
}  // namespace

FirebaseInitializer::MessageReceivedEvent& FirebaseInitializer::OnMessageReceived() {
  return *S().Read([](const Events& e) { return e.messageReceived; });
}

}  // namespace platform
