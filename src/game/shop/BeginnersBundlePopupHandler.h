#pragma once
// "BeginnersBundlePopup": the beginners bundle, shown at once by the level map. True
// after a purchase attempt (bought or not), false on close or the back key.
#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class BeginnersBundlePopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "BeginnersBundlePopup";
  static constexpr const char* kProduct = "beginnersbundle";
  static constexpr const char* kShown = "BEGINNERS_ALREADY_SHOWN";
  static BeginnersBundlePopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::TextMesh> priceText;

  void OnClickBuy() override;
  void OnEscape() override { Close(false); }

 protected:
  std::string ProductId() const override { return kProduct; }
  void OnEnter() override;
};

}  // namespace game::shop
