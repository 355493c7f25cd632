/*
 * Puts one yes-or-no question to the player and closes with the answer as a bool. Build ties the
 * load button to true and the close button to false, and the back key also gives false. Enter and
 * a language change both write the texts through Fill, which finds them by the object names set in
 * Build.
 */
#include "src/game/scenes/popups/DataSyncPermissionPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/Scene.h"

namespace game {

DataSyncPermissionPopupHandler* DataSyncPermissionPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<DataSyncPermissionPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  // It opens over the data choice, whose texts stand at -7: this one lies nearer, with its
  // own backdrop darkening the choice.
  body->transform().SetLocalPosition({0, 0, -9});
  PopupParts::Backdrop(body, "backdrop", {0, 0, 0.5f});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 5.6f});
  PopupParts::Label(body, "Message", {0, 1, -0.1f}, 0.45f);
  PopupParts::Button(body, "BtnLoad", {0, -1.6f, -0.1f}, {3.6f, 1.4f},
                     PopupParts::Call(h, &DataSyncPermissionPopupHandler::OnClickLoad), "button_green");
  PopupParts::CloseButton(body, {3.5f, 2.5f, -0.2f}, PopupParts::Call(h, &DataSyncPermissionPopupHandler::OnClickClose));
  return h;
}

void DataSyncPermissionPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  Fill();
}

// The load button's label is looked up under the button's own path, so renaming "BtnLoad" in Build
// means renaming it here as well.
void DataSyncPermissionPopupHandler::Fill() {
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Message"), PopupParts::Text("m_sync_permission"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnLoad"), PopupParts::Text("m_sync_load"));
}

void DataSyncPermissionPopupHandler::OnClickLoad() {
  Click();
  Close(true);
}

void DataSyncPermissionPopupHandler::OnClickClose() {
  Click();
  Close(false);
}

// Answers false like the close button, but makes no Click call and also queues the settings popup.
void DataSyncPermissionPopupHandler::OnEscape() {
  scene::Scene::QueuePopup("SettingPopup");
  Close(false);
}

}  // namespace game
