#pragma once
// The terms window for every country but Korea: one acceptance of the terms and the
// privacy policy starts the game; advertising consent is left to the consent service.
#include <vector>

#include "engine/input/UIEvent.h"
#include "src/platform/consent/ConsentWindow.h"

namespace platform {

class ConsentWorld final : public ConsentWindow {
 public:
  engine::Ref<engine::ui::Toggle> termsOfServiceToggle;
  engine::Ref<engine::ui::Image> startButtonImage;
  std::vector<engine::ui::UISprite> buttonSprites;  // disabled, enabled
  engine::Ref<engine::ui::Text> termsOfServiceLabel;
  engine::UIEvent<> OnDidClickStartPlaying;

  void Initialize(const TLConsentSetting& setting) override;
  void OnValueChangeTermsOfServiceToggle();
  void OnClickStartPlayingButton();

 private:
  void CheckToggleStatus();
};

}  // namespace platform
