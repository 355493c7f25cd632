#pragma once
// The first account-deletion step: two notices the player ticks before agreeing. The
// agree button shows its enabled picture and can be pressed only while both are ticked.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "src/account/popups/AccountDeletionPopupBase.h"

namespace account {

class AccountDeletionConsentPopup final : public AccountDeletionPopupBase {
 public:
  engine::Ref<engine::ui::Toggle> dataNoticeToggle;
  engine::Ref<engine::ui::Toggle> subscribeNoticeToggle;
  engine::Ref<engine::ui::Button> agreeBtn;
  engine::Ref<engine::ui::Image> agreeBtnImage;
  std::vector<engine::ui::UISprite> btnSprites;  // the disabled look, then the enabled one
  engine::Ref<engine::ui::Button> closeBtn;
  engine::UIEvent<> OnDidClickAgree;
  engine::UIEvent<> OnDidClickClose;

  void Initialize(std::function<void()> onClickAgree, std::function<void()> onClickClose);
  void Show();
  void Hide();
  void Cancel() override { ClickClose(); }
  const char* ClassName() const override { return "AccountDeletionConsentPopup"; }
  void OnEnable() override;
  void OnDisable() override;

  bool BothTicked() const;

 private:
  void OnToggleChanged();
  void ClickAgree();
  void ClickClose();
  void SetAgreeLook(bool enabled);
};

}  // namespace account
