#pragma once
// "WeekendSalePopup": the notice of the weekend sale, with a way into the store. No screen
// opens it yet. False in every case.
#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class WeekendSalePopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "WeekendSalePopup";
  static WeekendSalePopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::TextMesh> storeText, desc;

  // The buy button of the frame leads into the store.
  void OnClickBuy() override { OnClickStore(); }
  void OnClickStore();
  void OnEscape() override { Close(false); }

 protected:
  std::string ProductId() const override { return ""; }
  void OnEnter() override;
};

}  // namespace game::shop
