#pragma once
// The lifetime counters fed by a plain count: levels cleared, continues taken,
// interstitials and rewarded videos watched, and the day's highest session count.
#include "src/analytics/actionevent/LifetimeActionEvent.h"

namespace analytics {

class ClearLevelEvent final : public LifetimeActionEvent {
 public:
  ClearLevelEvent();
};

class ContinueEvent final : public LifetimeActionEvent {
 public:
  ContinueEvent();
};

class InterstitialEvent final : public LifetimeActionEvent {
 public:
  InterstitialEvent();
};

class SessionEvent final : public LifetimeActionEvent {
 public:
  SessionEvent();
};

class VideoEvent final : public LifetimeActionEvent {
 public:
  VideoEvent();
};

}  // namespace analytics
