#pragma once
// "ReadyPopup": between the level map and a level. The level's number, stars and
// missions, and the three boosters to bring, from the wallet or one free for a rewarded
// video. Parameter the level; result {play?, bool[3] boosters}.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

class ReadyPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ReadyPopup";
  static constexpr size_t kSlots = 3;
  static ReadyPopupHandler* Build(engine::Object* popups);
  // The wallet id and item-store parameter of booster slot `i`.
  static const char* BoosterId(size_t i);
  static board::UseItem BoosterItem(size_t i);

  ReadyPopupHandler() : PlayPopup(kName, true) {}

  std::array<engine::Ref<engine::Object>, 3> stars;
  engine::Ref<engine::TextMesh> levelNumber;
  std::array<engine::Ref<engine::SpriteRenderer>, kSlots> itemCountBg;
  std::array<engine::Ref<engine::TextMesh>, kSlots> itemCount;
  std::array<engine::Ref<engine::Object>, kSlots> itemCheck;
  engine::Ref<engine::Object> missionRoot;
  PopupParts::MissionSlots missions;
  std::array<bool, kSlots> useBoosters{};
  std::array<bool, kSlots> useVideoBoosters{};
  engine::Ref<engine::Object> items, itemLocks, btnVideoAds, btnPlay, getItemRoot, btnGet, rewardGoin, tutorial;
  engine::Ref<engine::SpriteRenderer> getItem;
  std::array<std::string, kSlots> itemNames{"fire_rocket", "tntbomb", "crystal_cube"};
  int videoItemIndex = 0;
  std::shared_ptr<Data::LevelData> level;

  void OnClickPlay();
  void OnClickClose();
  void OnClickTutorialClose();
  void OnClickRowCol() { OnClickBooster(0); }
  void OnClickBomb() { OnClickBooster(1); }
  void OnClickPop() { OnClickBooster(2); }
  void OnClickVideoAds();
  void OnClickGet();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override { OnClickClose(); }
  void OnLocaleChange() override;

 private:
  void OnClickBooster(size_t i);
  void RefreshMarks();
  void RefreshCounts();
  engine::Routine CoReward();
  engine::RoutineHandle reward_;
};

}  // namespace game
