#pragma once
// The account-deletion notices with one OK button: the failure and the completion.
// A cancel acts as OK.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Button.h"
#include "src/account/popups/AccountDeletionPopupBase.h"

namespace account {

class AccountDeletionOkPopup : public AccountDeletionPopupBase {
 public:
  engine::Ref<engine::ui::Button> okBtn;
  engine::UIEvent<> OnDidClickOk;

  void Initialize(std::function<void()> onClickOk);
  void Show();
  void Cancel() override { ClickOk(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClickOk();
};

class AccountDeletionFailPopup final : public AccountDeletionOkPopup {
 public:
  const char* ClassName() const override { return "AccountDeletionFailPopup"; }
};

class AccountDeletionCompletePopup final : public AccountDeletionOkPopup {
 public:
  const char* ClassName() const override { return "AccountDeletionCompletePopup"; }
};

}  // namespace account
