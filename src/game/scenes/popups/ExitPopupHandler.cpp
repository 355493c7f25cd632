#include "src/game/scenes/popups/ExitPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

ExitPopupHandler* ExitPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ExitPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("bg", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "panel", {0, 0, 0}, {8, 5.6f});
  PopupParts::Label(body, "Message", {0, 1.2f, -0.1f}, 0.55f);
  PopupParts::Button(body, "BtnOk", {-1.9f, -1.5f, -0.1f}, {3.2f, 1.4f}, PopupParts::Call(h, &ExitPopupHandler::OnClickOk));
  PopupParts::Button(body, "BtnClose", {1.9f, -1.5f, -0.1f}, {3.2f, 1.4f},
                     PopupParts::Call(h, &ExitPopupHandler::OnClickClose));
  return h;
}

void ExitPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnOk"), PopupParts::Text("m_yes"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/BtnClose"), PopupParts::Text("m_no"));
  PopupParts::SetText(PopupParts::TextAt(this, "bg/Message"), PopupParts::Text("m_exit_message"));
}

void ExitPopupHandler::OnClickOk() {
  Click();
  Close(true);
}

void ExitPopupHandler::OnClickClose() {
  Click();
  Close(false);
}

}  // namespace game
