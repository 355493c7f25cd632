#pragma once
// The four moments of a screen's life that the director publishes: will-enter, did-enter,
// will-leave and did-leave. Each `Owner` (scenes, popups) has its own four events.
// Subscribing and unsubscribing may happen on any thread; a publish calls the
// subscribers as they stood when it began.
#include <functional>

#include "src/foundation/core/AtomicEvent.h"

namespace SvcModule::SceneBase {

template <class Owner>
class LifeEvents {
 public:
  using Event = foundation::AtomicEvent<>;

  static Event& OnWillEnter() { static Event e; return e; }
  static Event& OnDidEnter() { static Event e; return e; }
  static Event& OnWillLeave() { static Event e; return e; }
  static Event& OnDidLeave() { static Event e; return e; }

  static int SubscribeOnWillEnter(std::function<void()> fn) { return OnWillEnter().Subscribe(std::move(fn)); }
  static int SubscribeOnDidEnter(std::function<void()> fn) { return OnDidEnter().Subscribe(std::move(fn)); }
  static int SubscribeOnWillLeave(std::function<void()> fn) { return OnWillLeave().Subscribe(std::move(fn)); }
  static int SubscribeOnDidLeave(std::function<void()> fn) { return OnDidLeave().Subscribe(std::move(fn)); }
  static void UnsubscribeOnWillEnter(int token) { OnWillEnter().Unsubscribe(token); }
  static void UnsubscribeOnDidEnter(int token) { OnDidEnter().Unsubscribe(token); }
  static void UnsubscribeOnWillLeave(int token) { OnWillLeave().Unsubscribe(token); }
  static void UnsubscribeOnDidLeave(int token) { OnDidLeave().Unsubscribe(token); }

  static void PublishOnWillEnter() { Publish(OnWillEnter()); }
  static void PublishOnDidEnter() { Publish(OnDidEnter()); }
  static void PublishOnWillLeave() { Publish(OnWillLeave()); }
  static void PublishOnDidLeave() { Publish(OnDidLeave()); }

 private:
  static void Publish(const Event& e) {
    if (e.HasSubscribers()) e.Raise();
  }
};

}  // namespace SvcModule::SceneBase
