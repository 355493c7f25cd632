#pragma once
// The second account-deletion step: the player types the word its label shows. Only
// letters stay in the field, and agree can be pressed only while the field holds the
// word exactly, letter case included.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/UIEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/popups/AccountDeletionPopupBase.h"

namespace account {

class AccountDeletionConfirmPopup final : public AccountDeletionPopupBase {
 public:
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Button> agreeBtn;
  engine::Ref<engine::ui::Text> confirmAnswer;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::UIEvent<> OnDidClickAgree;
  engine::UIEvent<> OnDidClickClose;

  // `text` without every character outside A to Z and a to z.
  static std::string LettersOnly(const std::string& text);

  void Initialize(std::function<void()> onClickAgree, std::function<void()> onClickClose);
  void Show();
  void Hide();
  void Cancel() override { ClickClose(); }
  const char* ClassName() const override { return "AccountDeletionConfirmPopup"; }
  void OnEnable() override;
  void OnDisable() override;

  bool IsAnswered() const;

 private:
  void OnInputChanged(const std::string& text);
  void ClickAgree();
  void ClickClose();
};

}  // namespace account
