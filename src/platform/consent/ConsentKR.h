#pragma once
// The Korean terms window: the terms and the privacy policy must both be accepted
// before the game starts; targeting advertisements are the player's free choice.
#include <vector>

#include "engine/input/UIEvent.h"
#include "src/platform/consent/ConsentWindow.h"

namespace platform {

class ConsentKR final : public ConsentWindow {
 public:
  engine::Ref<engine::ui::Toggle> tosToggle;
  engine::Ref<engine::ui::Toggle> privacyPolicyToggle;
  engine::Ref<engine::ui::Toggle> targetingAdsToggle;
  engine::Ref<engine::ui::Image> startBtnImage;
  std::vector<engine::ui::UISprite> btnSprites;  // disabled, enabled
  engine::UIEvent<> OnDidClickStartPlaying;

  void Initialize(const TLConsentSetting& setting) override;
  void OnClickTermsOfServiceToggle();
  void OnClickProtectionPolicyToggle();
  void OnClickStartPlayingButton();

 private:
  bool BothAccepted() const { return IsOn(tosToggle) && IsOn(privacyPolicyToggle); }
  void CheckToggleStatus();
};

}  // namespace platform
