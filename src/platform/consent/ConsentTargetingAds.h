#pragma once
// The targeting-ads window: its toggle shows the stored answer each time the window
// opens and writes every change at once; save only closes the window.
#include "engine/input/UIEvent.h"
#include "src/platform/consent/ConsentWindow.h"

namespace platform {

class ConsentTargetingAds final : public ConsentWindow {
 public:
  engine::Ref<engine::ui::Toggle> targetingAdsToggle;
  engine::Ref<engine::ui::Text> termsOfServiceLabel;
  engine::UIEvent<> OnDidClickSave;

  void Initialize(const TLConsentSetting& setting) override;
  void Show() override;
  void OnClickTargetingAdsToggle(engine::ui::Toggle* toggle);
  void OnClickSaveButton();
};

}  // namespace platform
