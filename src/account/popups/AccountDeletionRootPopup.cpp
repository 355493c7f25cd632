/*
 * Builds the deletion popups as children of one canvas and links their buttons to the next step.
 * The sequence for each popup is the same: make it hidden, Initialize it with callbacks, Localize
 * the root, then Show it. Consent leads to confirm, and the outcome leaves through Agree to the
 * callback stored by Show. The popup callbacks hold refs to the root and the popups, not raw
 * pointers, because a press can destroy the objects involved.
 */
#include "src/account/popups/AccountDeletionRootPopup.h"

#include <memory>

#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "src/account/popups/AccountDeletionConfirmPopup.h"
#include "src/account/popups/AccountDeletionConsentPopup.h"
#include "src/account/popups/AccountDeletionOkPopup.h"
#include "src/account/popups/PopupScreenShape.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

namespace {

engine::Object* Make(const std::string& resource, engine::Object* parent) {
  // Existence is asked first, so a missing template gives null and the caller asserts with its own
  // message.
  return engine::Templates::Exists(resource) ? engine::Templates::Instantiate(resource, parent) : nullptr;
}

}  // namespace

AccountDeletionRootPopup* AccountDeletionRootPopup::Instantiate() {
  engine::Object* made = Make(kResource, nullptr);
  auto* root = made ? made->GetComponent<AccountDeletionRootPopup>() : nullptr;
  Debugger::Assert(root != nullptr, "AccountDeletionRootPopup.Instantiate resource is null");
  // An object without the expected component is destroyed, so no empty canvas stays over the game.
  if (made && !root) engine::Object::Destroy(made);
  return root;
}

template <class P>
P* AccountDeletionRootPopup::MakeChild(const std::string& resource, const char* step) {
  engine::Object* made = Make(resource, gameObject());
  P* popup = made ? made->GetComponent<P>() : nullptr;
  Debugger::Assert(popup != nullptr, std::string("AccountDeletionRootPopup.") + step + " " + resource + " is null");
  // Same cleanup as for the root: a child of the wrong kind must not stay under the canvas.
  if (made && !popup) engine::Object::Destroy(made);
  return popup;
}

void AccountDeletionRootPopup::Localize() {
  // The first popup adds the localizer, which handles the texts present at that moment. A later
  // child, such as the confirm popup, is made after that, so the reload is needed to reach its
  // texts. With no manager the texts stay as built.
  auto* localizer = GetComponent<platform::FindAndLocalizeAllText>();
  if (!localizer) {
    gameObject()->AddComponent<platform::FindAndLocalizeAllText>();  // localizes as it is enabled
    return;
  }
  if (auto* manager = localizer->customLocalizationManager()) localizer->ReloadAll(manager->GetLanguage());
}

void AccountDeletionRootPopup::Agree(bool agreed) {
  // The callback may destroy this root: it runs from a copy.
  if (std::function<void(bool)> callback = isAgreeCallback) callback(agreed);
}

void AccountDeletionRootPopup::Show(std::function<void(bool)> callback) {
  engine::ui::EventSystem::current();  // the scene's interface input, made when missing
  isAgreeCallback = std::move(callback);
  ShowConsentPopup();
}

void AccountDeletionRootPopup::ShowConsentPopup() {
  // The layout is chosen once, when the popup is made: a portrait screen gives
  // "AccountDeletion/AccountDeletionConsent.portrait". The name must be one that
  // AccountPopupTemplates registers.
  const std::string shape = PopupScreenShape::NoDirectionName(engine::Screen::orientation(), "AccountDeletionBehaviour");
  auto* popup = MakeChild<AccountDeletionConsentPopup>(kConsentResource + shape, "ShowConsentPopup");
  if (!popup) return;
  consentPopup = popup;
  engine::Ref<AccountDeletionRootPopup> self(this);
  engine::Ref<AccountDeletionConsentPopup> consent(popup);
  popup->Initialize(
      [self] {
        if (self) self->ShowConfirmPopup();
      },
      [self, consent] {
        // This callback is held by the popup destroyed on the next line, so the root's ref is
        // moved out of the captures to the stack first.
        const engine::Ref<AccountDeletionRootPopup> root = self;
        // Destroyed before Agree, so the consent popup leaves the cancel stack while it is on top;
        // the root follows when the callback takes it down.
        if (AccountDeletionConsentPopup* shown = consent.get()) engine::Object::DestroyImmediate(shown->gameObject());
        if (root) root->Agree(false);
      });
  Localize();
  popup->Show();
}

void AccountDeletionRootPopup::ShowConfirmPopup() {
  auto* popup = MakeChild<AccountDeletionConfirmPopup>(kConfirmResource, "ShowConfirmPopup");
  if (!popup) return;
  confirmPopup = popup;
  engine::Ref<AccountDeletionRootPopup> self(this);
  engine::Ref<AccountDeletionConfirmPopup> confirm(popup);
  popup->Initialize(
      [self] {
        // Both popups are left standing here; the callback behind Agree removes them with the
        // root.
        if (self) self->Agree(true);
      },
      // The consent popup below stays as it was.
      [confirm] {
        // The consent popup is then the top of the cancel stack again, so a further cancel ends
        // the whole flow.
        if (AccountDeletionConfirmPopup* shown = confirm.get()) engine::Object::DestroyImmediate(shown->gameObject());
      });
  Localize();
  popup->Show();
}

void AccountDeletionRootPopup::ShowFailPopup(std::function<void()> onClick) {
  engine::ui::EventSystem::current();
  auto* popup = MakeChild<AccountDeletionFailPopup>(kFailResource, "ShowFailPopup");
  if (!popup) return;
  engine::Ref<AccountDeletionFailPopup> fail(popup);
  popup->Initialize([fail, onClick = std::move(onClick)] {
    // Copied for the same reason as above: destroying the notice may take the captured function
    // with it.
    const std::function<void()> then = onClick;
    if (AccountDeletionFailPopup* shown = fail.get()) engine::Object::DestroyImmediate(shown->gameObject());
    if (then) then();
  });
  Localize();
  popup->Show();
}

void AccountDeletionRootPopup::ShowCompletePopup(std::function<void()> onClick) {
  engine::ui::EventSystem::current();
  auto* popup = MakeChild<AccountDeletionCompletePopup>(kCompleteResource, "ShowCompletePopup");
  if (!popup) return;
  // The callback goes in directly, without the destroying step of the failure notice.
  popup->Initialize(std::move(onClick));
  Localize();
  popup->Show();
}

void AccountDeletionRootPopup::OnEnable() {
  AccountDeletionPopupBase::OnEnable();
  // Replaces the portrait size the template starts with, so the scaler must already be on the
  // object when this root is enabled.
  PopupScreenShape::Apply(GetComponent<engine::ui::CanvasScaler>(), "AccountDeletionRootPopup");
  // Only where the developer pad exists; elsewhere the pad warns and adds nothing.
  platform::CheatPadManager::Instance().AddCheatPadView(
      std::make_shared<platform::NamedCheatPadViewCreator>(GetTabTitle(), GetViewTemplateName()), std::string(kCheatView),
      false);
}

void AccountDeletionRootPopup::OnDisable() {
  AccountDeletionPopupBase::OnDisable();
  // Asked first, so that Instance() is not called during teardown when there is no pad. The key is
  // the one used for adding.
  if (platform::CheatPadManager::HasInstance())
    platform::CheatPadManager::Instance().RemoveCheatPadView(std::string(kCheatView));
}

}  // namespace account
