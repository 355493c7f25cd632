#include "src/game/scenes/popups/StoreUpdatePopupHandler.h"

#include <optional>

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/StoreType.h"
#include "src/platform/storeupdate/StoreUpdateChecker.h"
#include "src/store/Cofferton.h"

namespace game {

using SvcModule::StoreUpdateBase::StoreUpdateChecker;
using SvcModule::StoreUpdateBase::UpdatePriority;

StoreUpdatePopupHandler* StoreUpdatePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<StoreUpdatePopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 7});
  PopupParts::Label(body, "Title", {0, 2.5f, -0.1f}, 0.7f);
  h->iosDescription = PopupParts::Label(body, "IosDescription", {0, 0.6f, -0.1f}, 0.45f)->gameObject();
  h->aosDescription = PopupParts::Label(body, "AosDescription", {0, 0.6f, -0.1f}, 0.45f)->gameObject();
  engine::Ref<StoreUpdatePopupHandler> self(h);
  PopupParts::Button(body, "BtnUpdate", {0, -2, -0.1f}, {6.6f, 1.5f}, [self] {
    if (StoreUpdatePopupHandler* p = self.get()) p->OnClickUpdateNow();
  }, "button_green");
  h->closeButton = PopupParts::CloseButton(body, {3.5f, 3.1f, -0.1f},
                                           PopupParts::Call(h, &StoreUpdatePopupHandler::OnCloseUpdatePopup))
                       ->gameObject();
  return h;
}

void StoreUpdatePopupHandler::ShowDescriptions() {
  const platform::StoreType store = platform::PlatformContext::storeType();
  if (engine::Object* o = iosDescription.get()) o->SetActive(store == platform::StoreType::AppleStore);
  if (engine::Object* o = aosDescription.get()) o->SetActive(store == platform::StoreType::GoogleStore);
}

void StoreUpdatePopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  // The store is known for certain only once the platform's settings are read, which may
  // come after the popups were built; so the description is chosen as the popup opens.
  ShowDescriptions();
  const auto suggestion = StoreUpdateChecker::GetVersionSuggestion();
  const bool mandatory = suggestion && suggestion->GetUpdatePriority() >= UpdatePriority::MustImmediately;
  if (engine::Object* close = closeButton.get()) close->SetActive(!mandatory);
  DrawTexts();
}

void StoreUpdatePopupHandler::DrawTexts() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Title"), PopupParts::Text("m_storeupdate"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/IosDescription"), PopupParts::Text("m_storeupdate_ios"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/AosDescription"), PopupParts::Text("m_storeupdate_aos"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnUpdate"), PopupParts::Text("m_storeupdate_now"));
}

void StoreUpdatePopupHandler::OnClickUpdateNow(engine::Object*) {
  Click();
  store::Cofferton::OpenStore();
}

void StoreUpdatePopupHandler::OnCloseUpdatePopup() {
  Click();
  Close({});
}

void StoreUpdatePopupHandler::Leave() { SvcModule::TLSound::TLSoundHelper::Play("popdown"); }

}  // namespace game
