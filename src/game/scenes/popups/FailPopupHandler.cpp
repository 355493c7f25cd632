#include "src/game/scenes/popups/FailPopupHandler.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/UIUX.h"
#include "src/scene/Scene.h"

namespace game {

FailPopupHandler* FailPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<FailPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 8});
  h->levelText = PopupParts::Label(body, "levelText", {0, 3.0f, -0.1f}, 0.75f);
  PopupParts::Label(body, "message", {0, 1.7f, -0.1f}, 0.5f);
  engine::Object* root = engine::Object::Create("missionRoot", body);
  root->transform().SetLocalPosition({0, 0.2f, -0.1f});
  h->missionRoot = root;
  h->missions = PopupParts::BuildMissions(root);
  PopupParts::Button(body, "BtnRetry", {0, -2.4f, -0.1f}, {4.6f, 1.5f}, PopupParts::Call(h, &FailPopupHandler::OnClickRetry));
  PopupParts::CloseButton(body, {3.6f, 3.4f, -0.1f}, PopupParts::Call(h, &FailPopupHandler::OnClickClose));
  return h;
}

void FailPopupHandler::Enter(const std::any& param) {
  SvcModule::TLSound::TLSoundHelper::Play("fail");
  level.reset();
  std::vector<bool> outcomes;
  if (const auto* values = std::any_cast<std::vector<std::any>>(&param); values && values->size() >= 2) {
    if (const auto* l = std::any_cast<std::shared_ptr<Data::LevelData>>(&(*values)[0])) level = *l;
    if (const auto* o = std::any_cast<std::vector<bool>>(&(*values)[1])) outcomes = *o;
  }
  OnLocaleChange();
  const int count = PopupParts::FillMissions(missions, missionRoot.get(), level.get(), true);
  for (int i = 0; i < count; ++i)
    if (board::PuzzleMission* slot = missions[static_cast<size_t>(i)].get())
      slot->SetStatusChange(static_cast<size_t>(i) < outcomes.size() && outcomes[static_cast<size_t>(i)]);

  if (UIUX::isDontGiveUpUser() && UIUX::gotFreeReadyItem() == 0) {
    scene::Scene::ShowPopup("FreeItemPopup", std::any(level ? level->stage : 0));
    UIUX::SetGotFreeReadyItem(UIUX::kShown);
  }
}

void FailPopupHandler::OnLocaleChange() {
  PopupParts::SetText(levelText.get(), PopupParts::LevelTitle(level.get()));
  PopupParts::SetText(PopupParts::TextAt(this, "body/message"), PopupParts::Text("m_fail"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnRetry"), PopupParts::Text("m_retry"));
}

void FailPopupHandler::OnClickRetry() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(true);
}

void FailPopupHandler::OnClickClose() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(false);
}

void FailPopupHandler::OnEscape() {
  if (scene::Scene::IsPopupOpen(kName)) Close(false);
}

}  // namespace game
