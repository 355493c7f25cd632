#pragma once
// The popup root of the account deletion: a canvas of its own over the game, which makes
// the consent, confirmation, failure and completion popups under it and puts their
// texts into the current language. While enabled it is on the helper's cancel stack,
// its canvas follows the screen shape, and the developer pad has a tab to switch the
// popups' language.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "src/account/popups/AccountDeletionPopupBase.h"
#include "src/platform/cheatpad/CheatPadViewCreator.h"

namespace account {

class AccountDeletionConfirmPopup;
class AccountDeletionConsentPopup;

class AccountDeletionRootPopup final : public AccountDeletionPopupBase, public platform::ICheatPadViewCreator {
 public:
  static constexpr const char* kResource = "AccountDeletion/AccountDeletionConsentRoot";
  static constexpr const char* kConsentResource = "AccountDeletion/AccountDeletionConsent.";  // + screen shape
  static constexpr const char* kConfirmResource = "AccountDeletion/AccountDeletionConfirm";
  static constexpr const char* kFailResource = "AccountDeletion/AccountDeletionFail";
  static constexpr const char* kCompleteResource = "AccountDeletion/AccountDeletionComplete";
  static constexpr const char* kCheatTabTitle = "AccountDeletion";
  static constexpr const char* kCheatView = "AccountDeletionCheatView";

  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<AccountDeletionConsentPopup> consentPopup;
  engine::Ref<AccountDeletionConfirmPopup> confirmPopup;
  std::function<void(bool)> isAgreeCallback;

  // A new root from its resource; none (asserted) when the resource is missing.
  static AccountDeletionRootPopup* Instantiate();

  void Show(std::function<void(bool)> isAgreeCallback);
  void ShowFailPopup(std::function<void()> onClick);
  void ShowCompletePopup(std::function<void()> onClick);

  void Cancel() override { Agree(false); }
  const char* ClassName() const override { return "AccountDeletionRootPopup"; }
  void OnEnable() override;
  void OnDisable() override;

  std::string GetTabTitle() const override { return kCheatTabTitle; }
  std::string GetViewTemplateName() const override { return kCheatView; }

 private:
  void Agree(bool agreed);
  void ShowConsentPopup();
  void ShowConfirmPopup();
  // The child from its resource, placed under the root; none (asserted) when missing.
  template <class P>
  P* MakeChild(const std::string& resource, const char* step);
  // Puts every text under the root, the new child's included, into the popups' language.
  void Localize();
};

}  // namespace account
