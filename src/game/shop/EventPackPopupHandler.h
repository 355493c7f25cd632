#pragma once
// "EventPackPopup": the event pack, queued by the level map. False in every case.
#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class EventPackPopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "EventPackPopup";
  static constexpr const char* kProduct = "eventpack";
  static EventPackPopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::TextMesh> price;

  void DoDataExchange() override;
  void OnClickBuy() override;
  void OnEscape() override { Close(false); }

 protected:
  std::string ProductId() const override { return kProduct; }
};

}  // namespace game::shop
