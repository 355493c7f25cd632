#include "src/game/scenes/LevelHandler.h"

#include <string>

#include "engine/input/UIItem.h"
#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/LevelSceneHandler.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/Profile.h"
#include "src/scene/ButtonTween.h"
#include "src/scene/Scene.h"

namespace game {

namespace {

constexpr float kSide = 2.2f;

// The levels whose clear first shows an item's unlock, with the tutorial flag it sets.
struct UnlockRow {
  int index;
  bool Data::TutorialRecord::*flag;
};
constexpr UnlockRow kUnlocks[] = {
    {6, &Data::TutorialRecord::isUnlockHammer},        {10, &Data::TutorialRecord::isUnlockShuffle},
    {17, &Data::TutorialRecord::isUnlockFirerocketRow}, {23, &Data::TutorialRecord::isUnlockFirerocketCol},
    {31, &Data::TutorialRecord::isUnlockCrystalCube},
};

}  // namespace

LevelHandler* LevelHandler::Build(engine::Object* parent) {
  engine::Object* o = engine::Object::Create("Level", parent);
  auto* h = o->AddComponent<LevelHandler>();
  h->btnSprite = PopupParts::Picture(o, "btnSprite", kOff, {0, 0, 0});
  h->btnSprite->size = {kSide, kSide};
  o->AddComponent<engine::BoxCollider>()->size = {kSide, kSide, 0.2f};
  auto* item = o->AddComponent<engine::UIItem>();
  o->AddComponent<scene::ButtonTween>()->tweenDuration = 0.3f;
  item->OnClick.Add(PopupParts::Call(h, &LevelHandler::OnClick_Self));
  h->levelnum = PopupParts::Label(o, "levelnum", {0, 0.1f, -0.1f}, 0.75f);
  for (int s = 0; s < kStarSlots; ++s) {
    const engine::Vec3 at{-0.6f + 0.6f * static_cast<float>(s), -0.85f + (s == 1 ? -0.1f : 0.0f), -0.2f};
    h->star.emplace_back(PopupParts::Picture(o, "star" + std::to_string(s), "star_mark_on", at, 0.5f)->gameObject());
    h->emptyStar.emplace_back(
        PopupParts::Picture(o, "emptyStar" + std::to_string(s), "star_mark_off", at, 0.5f)->gameObject());
  }
  return h;
}

void LevelHandler::Awake() { Handle("DoDataExchange", &LevelHandler::DoDataExchange); }

void LevelHandler::SetData(std::shared_ptr<Data::LevelData> data) {
  level = std::move(data);
  if (!level) return;
  Data::LevelDataRecord& r = level->record();
  if (platform::Profile::IsEnableCheat()) r.locked = false;
  if (levelnum) levelnum->text = std::to_string(level->stage + 1);
  auto root = Root::Data();
  if (r.isClear && root && root->tutorialdata) {
    for (const UnlockRow& row : kUnlocks) {
      if (row.index != level->stage) continue;
      bool& flag = root->tutorialdata->record().*row.flag;
      if (!flag) {
        flag = true;
        root->tutorialdata->SaveContext();
      }
    }
  }
  DoDataExchange();
}

void LevelHandler::DoDataExchange() {
  if (!level) return;
  const Data::LevelDataRecord& r = level->record();
  if (btnSprite) btnSprite->SetSprite(PopupParts::kCollection, r.locked ? kOff : kOn);
  for (size_t s = 0; s < star.size(); ++s) {
    const bool full = static_cast<int>(s) < r.starCount;
    if (star[s]) star[s]->SetActive(full);
    if (s < emptyStar.size() && emptyStar[s]) emptyStar[s]->SetActive(!full && r.isClear);
  }
}

void LevelHandler::OnClick_Self() {
  SvcModule::TLSound::TLSoundHelper::Play(PopupParts::kClick);
  if (!level || level->record().locked) return;
  engine::Object* root = scene::Scene::FindSceneRoot(gameObject());
  if (LevelSceneHandler* map = root ? root->GetComponent<LevelSceneHandler>() : nullptr) map->OnClick_stage(this);
}

}  // namespace game
