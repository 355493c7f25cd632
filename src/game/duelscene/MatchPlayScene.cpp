#include "src/game/duelscene/MatchPlayScene.h"

#include <array>
#include <functional>
#include <string>

#include "src/game/duel/MatchPuzzleCtrlBuilder.h"
#include "src/game/duelscene/MatchPlaySceneHandler.h"
#include "src/game/duelscene/MatchPuzzleProgress.h"
#include "src/game/duelscene/popups/DailyPuzzleLockPopupHandler.h"
#include "src/game/duelscene/popups/MatchClearPopupHandler.h"
#include "src/game/duelscene/popups/MatchFailPopupHandler.h"
#include "src/game/duelscene/popups/MatchReadyPopupHandler.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/scenes/PlaySceneHud.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/kit/AnimateColorChange.h"

namespace game {

namespace {

constexpr float kBarY = -5.6f;

engine::Object* Marker(engine::Object* parent, const char* name, float y) {
  engine::Object* o = engine::Object::Create(name, parent);
  o->transform().SetLocalPosition({0, y, 0});
  return o;
}

// An item button, pressing `item` on the handler while it lives.
std::function<void()> Press(MatchPlaySceneHandler* h, board::UseItem item) {
  engine::Ref<MatchPlaySceneHandler> self(h);
  return [self, item] {
    if (MatchPlaySceneHandler* handler = self.get()) handler->OnClickItem(item);
  };
}

void BuildItemBar(engine::Object* scene, MatchPlaySceneHandler* h) {
  using H = MatchPlaySceneHandler;
  const std::array<PlaySceneHud::ItemLook, 5> looks{{
      {H::kDrill, "itemDrill", "hammer", Press(h, board::UseItem::DRILL)},
      {H::kCol, "itemCol", "magicarrow_col", Press(h, board::UseItem::COL)},
      {H::kRow, "itemRow", "magicarrow_row", Press(h, board::UseItem::ROW)},
      {H::kPop, "itemPop", "compas", Press(h, board::UseItem::POP)},
      {H::kShuffle, "itemShuffle", "shuffler", Press(h, board::UseItem::SHUFFLE)},
  }};
  // Every item is open in a duel: the bar has no locks.
  h->itemBlackBg = PlaySceneHud::BuildItemBar(scene, kBarY, looks, h->items, false);
}

void BuildTopBar(engine::Object* scene, MatchPlaySceneHandler* h) {
  engine::Object* top = engine::Object::Create("top", scene);
  top->transform().SetLocalPosition({0, 0, -20});
  h->top = top;
  // Kept at the screen's top edge: the turns left on the left, the share bar in the
  // middle, the pause button on the right.
  PopupParts::Picture(top, "turnsBg", "btn_blue_xs", {-3.2f, -1.3f, 0}, 1.6f);
  engine::TextMesh* turns = PopupParts::Label(top, "remainCount", {-3.2f, -1.3f, -0.1f}, 0.8f);
  h->remainCount = turns;
  auto* flash = turns->gameObject()->AddComponent<scene::AnimateColorChange>();
  flash->remainCount = turns;
  h->remainColor = flash;
  PopupParts::Label(top, "turnsCaption", {-3.2f, -2.35f, -0.1f}, 0.38f);
  h->progress = MatchPuzzleProgress::Build(top, {0, -2.3f, -0.1f});
  PopupParts::Label(top, "joyCaption", {-1.1f, -2.6f, -0.3f}, 0.36f);
  PopupParts::Label(top, "mevilCaption", {1.1f, -2.6f, -0.3f}, 0.36f);
  engine::UIItem* pause = PopupParts::Button(top, "BtnPause", {3.3f, -1.3f, -0.1f}, {1.1f, 1.1f},
                                             PopupParts::Call(h, &MatchPlaySceneHandler::OnClickPause), "button");
  PopupParts::Picture(pause->gameObject(), "icon", "icon_pause", {0, 0, -0.1f});
}

}  // namespace

namespace {
int sceneRegistration = 0, popupsRegistration = 0;  // the builders' ids while registered
}  // namespace

void MatchPlayScene::Register() {
  if (sceneRegistration) return;
  sceneRegistration = PlayEngineScene::AddSceneBuilder([](engine::Object* scenes) { BuildScene(scenes); });
  popupsRegistration = PlayEngineScene::AddPopupBuilder([](engine::Object* popups) { BuildPopups(popups); });
}

void MatchPlayScene::Unregister() {
  if (!sceneRegistration) return;
  PlayEngineScene::RemoveSceneBuilder(sceneRegistration);
  PlayEngineScene::RemovePopupBuilder(popupsRegistration);
  sceneRegistration = popupsRegistration = 0;
}

MatchPlaySceneHandler* MatchPlayScene::BuildScene(engine::Object* scenes) {
  engine::Object* scene = ScreenBuilder::BuildMember(MatchPlaySceneHandler::kSceneName, scenes);
  auto* h = scene->AddComponent<MatchPlaySceneHandler>();
  h->puzzleCtrl = MatchPuzzleCtrlBuilder::Build(scene);
  // The board's band, between the share bar and the item bar.
  h->topPoint = Marker(scene, "topPoint", 4.3f);
  h->bottomPoint = Marker(scene, "bottomPoint", -4.7f);
  h->bannerAnchor = Marker(scene, "bannerAnchor", -7.2f);
  BuildItemBar(scene, h);
  BuildTopBar(scene, h);
  scene->SetActive(false);
  return h;
}

void MatchPlayScene::BuildPopups(engine::Object* popups) {
  if (!popups) return;
  engine::Object* built[] = {
      DailyPuzzleLockPopupHandler::Build(popups)->gameObject(),
      MatchReadyPopupHandler::Build(popups)->gameObject(),
      MatchClearPopupHandler::Build(popups)->gameObject(),
      MatchFailPopupHandler::Build(popups)->gameObject(),
  };
  for (engine::Object* popup : built) popup->SetActive(false);
}

}  // namespace game
