#include "src/analytics/actionevent/LifetimeEvents.h"

#include "src/analytics/Constants.h"

namespace analytics {

namespace E = Constants::AEO_Events;

ClearLevelEvent::ClearLevelEvent()
    : LifetimeActionEvent(E::CLEAR_LEVEL, CallResponsibility::STUDIO, Steps(10, 10, 100), false,
                          "- AEO_Events.CLEAR_LEVEL: Level clear 횟수") {}

ContinueEvent::ContinueEvent()
    : LifetimeActionEvent(E::CONTINUE, CallResponsibility::STUDIO, Steps(1, 1, 10), false,
                          "- AEO_Events.CONTINUE : total continue 횟수") {}

InterstitialEvent::InterstitialEvent() : LifetimeActionEvent(E::INTERSTITIAL, CallResponsibility::PLATFORM, Steps(1, 1, 10)) {}

SessionEvent::SessionEvent() : LifetimeActionEvent(E::SESSION, CallResponsibility::PLATFORM, Steps(1, 1, 10)) {}

VideoEvent::VideoEvent() : LifetimeActionEvent(E::VIDEO, CallResponsibility::PLATFORM, Steps(1, 1, 10)) {}

}  // namespace analytics
