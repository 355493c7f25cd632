/*
 * Builds a panel with a lock picture, a message and two ways to close it, and fills its texts from
 * the locale strings. Both buttons run the same handler, and the popup closes with an empty
 * result, so the opener learns only that it is gone.
 */
#include "src/game/duelscene/popups/DailyPuzzleLockPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

DailyPuzzleLockPopupHandler* DailyPuzzleLockPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<DailyPuzzleLockPopupHandler>();
  // BuildMember must have made a child named "curtain", since the result of Find is used at once.
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 6.4f});
  // The labels get no text here. OnLocaleChange finds them by these names, so a renamed part needs
  // its path changed there too.
  PopupParts::Label(body, "title", {0, 2.2f, -0.1f}, 0.75f);
  PopupParts::Picture(body, "lock", "icon_lock", {0, 0.7f, -0.1f}, 1.4f);
  PopupParts::Label(body, "message", {0, -0.8f, -0.1f}, 0.45f);
  PopupParts::Button(body, "BtnOk", {0, -2.2f, -0.1f}, {3.6f, 1.3f},
                     PopupParts::Call(h, &DailyPuzzleLockPopupHandler::OnClickClose));
  PopupParts::CloseButton(body, {3.6f, 2.6f, -0.1f}, PopupParts::Call(h, &DailyPuzzleLockPopupHandler::OnClickClose));
  return h;
}

void DailyPuzzleLockPopupHandler::Enter(const std::any&) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  // Gives the labels their first text; later language changes come through the same method.
  OnLocaleChange();
}

void DailyPuzzleLockPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_match_title"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/message"), PopupParts::Text("m_match_locked"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnOk"), PopupParts::Text("m_done"));
}

void DailyPuzzleLockPopupHandler::OnClickClose() {
  Click();
  Close(std::any());
}

}  // namespace game
