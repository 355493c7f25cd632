#pragma once
// A terms window with the targeting-ads choice beside the terms, for regions that want
// both asked at once. No flow opens it today.
#include <vector>

#include "engine/input/UIEvent.h"
#include "src/platform/consent/ConsentWindow.h"

namespace platform {

class ConsentEU final : public ConsentWindow {
 public:
  engine::Ref<engine::ui::Toggle> termsOfServiceToggle;
  engine::Ref<engine::ui::Toggle> targetingAdsToggle;
  engine::Ref<engine::ui::Image> startButtonImage;
  std::vector<engine::ui::UISprite> buttonSprites;  // disabled, enabled
  engine::Ref<engine::ui::Text> termsOfServiceCompanyLabel;
  engine::Ref<engine::ui::Text> personalCompanyLabel;
  engine::UIEvent<> OnDidClickStartPlaying;

  void Initialize(const TLConsentSetting& setting) override;
  void OnValueChangeTermsOfServiceToggle();
  void OnValueChangeTargetingAdsToggle();
  void OnClickStartPlayingButton();

 private:
  void CheckToggleStatus();
};

}  // namespace platform
