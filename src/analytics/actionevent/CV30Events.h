#pragma once
// The nine CV30 twins, each watching the counter whose key is its own without "_CV30".
#include <string>

#include "src/analytics/actionevent/ActionEventCV30Base.h"

namespace analytics {

class CV30Event : public ActionEventCV30Base {
 public:
  std::string Key() const override { return key_; }
  std::string RelatedEventKey() const override { return relatedKey_; }

 protected:
  // The watched key is `key` without its "_CV30".
  explicit CV30Event(std::string key);

 private:
  std::string key_;
  std::string relatedKey_;
};

class ClearLevelCV30Event final : public CV30Event {
 public:
  ClearLevelCV30Event();
};
class ContinueCV30Event final : public CV30Event {
 public:
  ContinueCV30Event();
};
class GainCoinPriceCV30Event final : public CV30Event {
 public:
  GainCoinPriceCV30Event();
};
class InterstitialCV30Event final : public CV30Event {
 public:
  InterstitialCV30Event();
};
class PlayTimeCV30Event final : public CV30Event {
 public:
  PlayTimeCV30Event();
};
class PurchaseCV30Event final : public CV30Event {
 public:
  PurchaseCV30Event();
};
class SessionCV30Event final : public CV30Event {
 public:
  SessionCV30Event();
};
class UseCoinPriceCV30Event final : public CV30Event {
 public:
  UseCoinPriceCV30Event();
};
class VideoCV30Event final : public CV30Event {
 public:
  VideoCV30Event();
};

}  // namespace analytics
