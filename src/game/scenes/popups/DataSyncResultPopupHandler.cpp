/*
 * Shows one message chosen by the SYNC_MESSAGE passed in, then leads back to the settings popup.
 * Enter unboxes the parameter and notes in known_ whether that worked; Write turns the stored kind
 * into text, and runs again on a language change without needing the parameter. A successful load
 * also sends "Init" to the current scene. Both buttons and the back key leave by queueing the
 * settings popup and closing without a result.
 */
#include "src/game/scenes/popups/DataSyncResultPopupHandler.h"

#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game {

DataSyncResultPopupHandler* DataSyncResultPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<DataSyncResultPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 5.6f});
  PopupParts::Picture(body, "icon", "icon_cloud", {0, 1.6f, -0.1f}, 0.9f);
  h->message = PopupParts::Label(body, "Message", {0, 0, -0.1f}, 0.45f);
  PopupParts::Button(body, "BtnOk", {0, -1.7f, -0.1f}, {3.2f, 1.3f},
                     PopupParts::Call(h, &DataSyncResultPopupHandler::OnClickClose));
  PopupParts::CloseButton(body, {3.5f, 2.5f, -0.2f}, PopupParts::Call(h, &DataSyncResultPopupHandler::OnClickClose));
  return h;
}

void DataSyncResultPopupHandler::Enter(const std::any& param) {
  // The pointer form of any_cast gives null for a wrong or empty parameter instead of throwing, so
  // the popup still opens and can be closed.
  const auto* kind = std::any_cast<SYNC_MESSAGE>(&param);
  known_ = kind != nullptr;
  if (kind) {
    syncMessage = *kind;
  } else {
    SvcPlatform::Diagnostics::Debugger::LogError("[DataSyncResultPopup] the parameter is not a SYNC_MESSAGE");
  }
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  Write();
}

// The button's label is written before the known_ test, so it is there even when the parameter was
// unusable; the message line is then left untouched.
void DataSyncResultPopupHandler::Write() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnOk"), PopupParts::Text("m_done"));
  if (!known_) return;
  engine::TextMesh* text = message.get();
  switch (syncMessage) {
    case SYNC_MESSAGE::SAVEFAIL: PopupParts::SetText(text, PopupParts::Text("m_save_fail")); break;
    case SYNC_MESSAGE::SAVESUCCESS: PopupParts::SetText(text, PopupParts::Text("m_save_success")); break;
    case SYNC_MESSAGE::LOADFAIL: PopupParts::SetText(text, PopupParts::Text("m_load_fail")); break;
    case SYNC_MESSAGE::LOADSUCCESS:
      PopupParts::SetText(text, PopupParts::Text("m_load_success"));
      // The one case that reaches beyond the popup's own text. It is skipped when there is no
      // current scene.
      if (engine::Object* current = scene::Scene::CurrentScene()) current->SendMessage("Init");
      break;
    case SYNC_MESSAGE::CONNECTFAIL: PopupParts::SetText(text, PopupParts::Text("m_connect_fail")); break;
    case SYNC_MESSAGE::GDPRFAIL:
      // A fixed English text with its own line breaks: unlike the other kinds it does not pass
      // through the text lookup, so it is the same in every language.
      PopupParts::SetText(text,
                          "General error,\nthis typically means\nthe player is unable\nto connect to the server");
      break;
  }
}

void DataSyncResultPopupHandler::OnClickClose() {
  Click();
  scene::Scene::QueuePopup("SettingPopup");
  Close(std::any());
}

// Leaves as OnClickClose does, without the Click call.
void DataSyncResultPopupHandler::OnEscape() {
  scene::Scene::QueuePopup("SettingPopup");
  Close(std::any());
}

}  // namespace game
