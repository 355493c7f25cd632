#pragma once
// "WeekendBundlePopup": the weekend bundle with a countdown to the end of the weekend,
// queued by the level map. True after a purchase attempt; false on close, the back key or
// when the countdown runs out.
#include "engine/routine/Routine.h"
#include "src/game/scenes/TimerHandler.h"
#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class WeekendBundlePopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "WeekendBundlePopup";
  static constexpr const char* kProduct = "weekendbundle";
  static constexpr const char* kShown = "WEEKEND_ALREADY_SHOWN";
  static constexpr int kPriceWrites = 20;
  static WeekendBundlePopupHandler* Build(engine::Object* popups);

  engine::Ref<TimerHandler> timer;
  engine::Ref<engine::TextMesh> price;

  void OnClickBuy() override;
  void OnEscape() override { Close(false); }

  // Writes the display price of `shopItemId` until it differs from the catalogue's own
  // price text (the store's price has come), at most 20 times half a second apart.
  static engine::Routine CoPrice(std::string shopItemId, engine::Ref<engine::TextMesh> text);

 protected:
  std::string ProductId() const override { return kProduct; }
  void OnEnter() override;
  void OnLeave() override;
};

}  // namespace game::shop
