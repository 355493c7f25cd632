#pragma once
// One purchase attempt of a shop or offer popup, from the tap to the director's answer:
// the coin count before it, the once-only guard of its "iap_reinforcement" event, and the
// steps every bundle purchase takes on success (its stored counter, the banner check).
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"

namespace game::shop {

class BundlePurchase {
 public:
  static constexpr const char* kEvent = "iap_reinforcement";
  static constexpr const char* kBeginnersBought = "BEGINNERS_ALREADY_BUY";
  static constexpr const char* kWeekendBought = "WEEKEND_ALREADY_BUY";

  BundlePurchase(std::string placement, std::string shopItemId);

  const std::string& id() const { return id_; }
  // Adds 1 to the purchase count stored under the product id; the caller saves.
  int CountPurchase() const;
  // "buy" with the last level and `count`, once per attempt however often the answer comes.
  void SendBuy(int count);
  // "close" with empty level and count.
  void SendClose() const;
  // Logs the assertion "{id} purchase error" when no coin arrived with the purchase.
  void CheckCoins() const;
  // Tells the current scene (the level map) to look at its bundle banners again.
  static void CheckBundleBanners();
  // Shows the shop item's store price in `text`, every 0.5 s for at most 20 rounds while the
  // store still answers with the bare catalogue price.
  static engine::Routine CoPrice(std::string shopItemId, engine::Ref<engine::TextMesh> text);

 private:
  std::string placement_;
  std::string id_;
  int coinsBefore_ = 0;
  bool sent_ = false;
};

}  // namespace game::shop
