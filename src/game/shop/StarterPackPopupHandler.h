#pragma once
// "StarterPackPopup": the starter pack, a 48-hour offer from the first time it is asked
// about, with its countdown on the device clock. True after a purchase attempt; false on
// close or the back key.
#include "engine/routine/Routine.h"
#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class StarterPackPopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "StarterPackPopup";
  static constexpr const char* kProduct = "starterpack";
  static constexpr double kOfferDays = 2;
  static StarterPackPopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::TextMesh> timeText, price, desc;

  void DoDataExchange() override;
  void OnClickBuy() override;
  void OnEscape() override { Close(false); }
  // How many countdowns run (one while the popup is open).
  int RunningCountdowns() const { return countdown_.IsRunning() ? 1 : 0; }

 protected:
  std::string ProductId() const override { return kProduct; }
  void OnEnter() override;
  void OnLeave() override;

 private:
  void OnLocaleChanged();
  void RestartCountdown();
  engine::Routine CoCountdown();
  engine::RoutineHandle countdown_;
  int localeToken_ = 0;
};

}  // namespace game::shop
