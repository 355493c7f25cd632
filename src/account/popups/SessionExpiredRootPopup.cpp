/*
 * Builds the session-expired notice in two steps: Instantiate makes the root from its template,
 * then Show puts the quit popup under it and hands over the callback. In either step a missing
 * template or component is logged by an assertion, and an object made without its component is
 * destroyed.
 */
#include "src/account/popups/SessionExpiredRootPopup.h"

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "src/account/popups/PopupScreenShape.h"
#include "src/account/popups/SessionExpiredQuitPopup.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

SessionExpiredRootPopup* SessionExpiredRootPopup::Instantiate() {
  // Exists is asked first, so a missing template becomes null and ends in the assertion below.
  engine::Object* made = engine::Templates::Exists(kResource) ? engine::Templates::Instantiate(kResource) : nullptr;
  auto* root = made ? made->GetComponent<SessionExpiredRootPopup>() : nullptr;
  Debugger::Assert(root != nullptr, "SessionExpiredRootPopup.Instantiate resource is null");
  if (made && !root) engine::Object::Destroy(made);
  return root;
}

void SessionExpiredRootPopup::Show(std::function<void()> callback) {
  engine::ui::EventSystem::current();  // the scene's interface input, made when missing
  quitCallback = std::move(callback);
  engine::Object* made =
      engine::Templates::Exists(kQuitResource) ? engine::Templates::Instantiate(kQuitResource, gameObject()) : nullptr;
  auto* popup = made ? made->GetComponent<SessionExpiredQuitPopup>() : nullptr;
  Debugger::Assert(popup != nullptr, "SessionExpiredRootPopup.Show SessionExpiredQuit is null");
  if (!popup) {
    if (made) engine::Object::Destroy(made);
    return;
  }
  // Initialize gets a copy; the root keeps its own in quitCallback.
  popup->Initialize(quitCallback);
  // Added after the popup became a child of this root, so its labels are already there.
  gameObject()->AddComponent<platform::FindAndLocalizeAllText>();  // into the device's language
  popup->Show();
}

void SessionExpiredRootPopup::OnEnable() {
  PopupScreenShape::Apply(GetComponent<engine::ui::CanvasScaler>(), "SessionExpiredRootPopup");
}

}  // namespace account
