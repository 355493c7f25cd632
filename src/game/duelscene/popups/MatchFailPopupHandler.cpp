/*
 * Shows a lost duel and turns the player's choice into a bool result: the retry button closes with
 * true, the close button and escape with false. The duel's music stops on Enter and is started
 * again by the handler Awake registers for the popup's leaving, so both answers bring it back.
 * Starting the new duel is left to whoever reads the result.
 */
#include "src/game/duelscene/popups/MatchFailPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duelscene/popups/MatchPopupMusic.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/Scene.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;

MatchFailPopupHandler* MatchFailPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<MatchFailPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 7.4f});
  PopupParts::Label(body, "title", {0, 2.7f, -0.1f}, 0.8f);
  // Picture sets a sprite first; the second call takes the one of the same name from the "effects"
  // collection.
  PopupParts::Picture(body, "mevil", "mevilFinger", {0, 1.0f, -0.1f}, 1.3f)->SetSprite("effects", "mevilFinger");
  PopupParts::Label(body, "message", {0, -0.7f, -0.1f}, 0.45f);
  // OnLocaleChange looks this button up as "body/BtnRetry", capital B included.
  PopupParts::Button(body, "BtnRetry", {0, -2.4f, -0.1f}, {4.6f, 1.5f}, PopupParts::Call(h, &MatchFailPopupHandler::OnClickRetry));
  PopupParts::CloseButton(body, {3.6f, 3.1f, -0.1f}, PopupParts::Call(h, &MatchFailPopupHandler::OnClickClose));
  return h;
}

// The base Awake runs first, then the leave handler is added to the popup.
void MatchFailPopupHandler::Awake() {
  PlayPopup::Awake();
  HandleWith("OnWillLeavePopup", [](const std::any&) -> std::any {
    MatchPopupMusic::BackToDuel();
    TLSoundHelper::Play("popdown");
    return {};
  });
}

void MatchFailPopupHandler::Enter(const std::any&) {
  MatchPopupMusic::Stop();
  TLSoundHelper::Play("fail");
  OnLocaleChange();
}

void MatchFailPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_match_lost"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/message"), PopupParts::Text("m_match_lost_message"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnRetry"), PopupParts::Text("m_retry"));
}

void MatchFailPopupHandler::OnClickRetry() {
  Click();
  // The check keeps a second tap, made while the popup is already leaving, from closing it again
  // with another result.
  if (scene::Scene::IsPopupOpen(kName)) Close(true);
}

void MatchFailPopupHandler::OnClickClose() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(false);
}

// Same answer as the close button, but without the call to Click.
void MatchFailPopupHandler::OnEscape() {
  if (scene::Scene::IsPopupOpen(kName)) Close(false);
}

}  // namespace game
