#include "src/game/scenes/popups/ReadyRibbonPopupHandler.h"

namespace game {

ReadyRibbonPopupHandler* ReadyRibbonPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ReadyRibbonPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* holder = engine::Object::Create("holder", member);
  holder->transform().SetLocalPosition({0, 0, -7});
  engine::Object* body = engine::Object::Create("bg", holder);
  h->bg = body;
  PopupParts::Panel(body, "ribbon", {0, 0, 0}, {11, 3.2f}, "ribbon_band");
  engine::Object* root = engine::Object::Create("missionRoot", body);
  root->transform().SetLocalPosition({0, -0.2f, -0.1f});
  h->missionRoot = root;
  h->missions = PopupParts::BuildMissions(root);
  // The root stands one unit further right than the ready popup's; the slots make up for it.
  for (auto& slot : h->missions) {
    engine::Vec3 at = slot->transform().localPosition();
    slot->transform().SetLocalPosition({at.x - 1, at.y, at.z});
  }
  return h;
}

void ReadyRibbonPopupHandler::Enter(const std::any& param) {
  level.reset();
  if (const auto* l = std::any_cast<std::shared_ptr<Data::LevelData>>(&param)) level = *l;
  // The ribbon's slots sit one unit right of the ready popup's.
  PopupParts::FillMissions(missions, missionRoot.get(), level.get(), false, 1);
  engine::StopRoutine(slide_);
  slide_ = engine::StartRoutine(this, CoSlide());
}

engine::Routine ReadyRibbonPopupHandler::CoSlide() {
  co_await PopupParts::CoSlide(bg);
  Close(std::any());
}

}  // namespace game
