#pragma once
// "DontGiveUpBundlePopup": the coins offered when a level is lost, in two volumes that take
// turns within one run (a bought volume 1 makes the next offer volume 2 and back). Every
// close stores its time, so the continue popup waits before offering it again. Closes with
// none in every case.
#include <vector>

#include "src/game/shop/OfferPopup.h"

namespace game::shop {

class DontGiveUpBundlePopupHandler : public OfferPopup {
 public:
  static constexpr const char* kName = "DontGiveUpBundlePopup";
  static constexpr const char* kProductPrefix = "dontgiveupbundle";
  static constexpr const char* kBuyTime = "DONTGIVEUP2_BUY_TIME";
  static constexpr const char* kCloseTime = "DONTGIVEUP_CLOSE_TIME";
  static DontGiveUpBundlePopupHandler* Build(engine::Object* popups);

  // The volume the next offer shows: 1 at every launch.
  static int DGUVOL() { return dguvol_; }
  static void SetDGUVOL(int volume) { dguvol_ = volume; }

  engine::Ref<engine::SpriteRenderer> icon, eff, bg;
  std::vector<engine::Ref<engine::TextMesh>> texts;
  engine::Ref<engine::TextMesh> coin, prevCoin, price;

  void OnClickBuy() override;
  void OnEscape() override;

 protected:
  std::string ProductId() const override { return kProductPrefix + std::to_string(dguvol_); }
  void OnEnter() override;

 private:
  void CloseAndStamp();
  inline static int dguvol_ = 1;
  int shownVolume_ = 1;
};

}  // namespace game::shop
