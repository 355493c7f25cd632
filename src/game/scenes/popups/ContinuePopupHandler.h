#pragma once
// "ContinuePopup": a level lost on moves or to a time bomb may go on, for coins, once for
// free, or for a rewarded video on the first failure. Parameter {retry count, failure
// kind}; result true to continue, false to give up.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/play/ScoreInfo.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class ContinuePopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ContinuePopup";
  static ContinuePopupHandler* Build(engine::Object* popups);

  ContinuePopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::TextMesh> text1, text2, price, coinCount;
  engine::Ref<engine::Object> iconMove, iconBomb, btnVideoAds, coinContinueButton, freeContinueButton;
  engine::Ref<engine::SpriteRenderer> bg;
  std::array<int32_t, 3> retryCoin{30, 40, 50};
  int32_t retryCount = 0;
  board::GameOver type = board::GameOver::TOUCHLIMIT;

  // The price of the continue after `retryCount` earlier ones.
  int32_t Price() const;

  void OnClickOK();
  void OnClickFreeContinue();
  void OnClickVideoAds();
  void OnClickStore();
  void OnClickNo();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { Close(false); }
  void OnLocaleChange() override;

 private:
  void RefreshCoins();
  // The give-up bundle is due: never shown, or its buy or close long enough ago.
  static bool GiveUpOfferDue();
};

}  // namespace game
