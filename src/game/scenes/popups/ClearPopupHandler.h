#pragma once
// "ClearPopup": the result of a cleared level. Its level, the stars earned (one by one),
// the score, the missions as done and the coins the clear paid, which a rewarded video may
// pay once more. Parameter the clear record {level (shared LevelData), ScoreInfo, best
// stars before this clear (int32_t), coins the clear paid (int32_t)}; result a ClearType.
#include <any>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/board/play/ScoreInfo.h"
#include "src/foundation/data/LevelData.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/game/scenes/popups/PopupParts.h"

namespace game {

// What the player chose after a clear: the next level, the same again, or the level map.
// The popup's own buttons give Next and Close.
enum class ClearType : int32_t { Next = 0, Replay = 1, Close = 2 };

class ClearPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "ClearPopup";
  static ClearPopupHandler* Build(engine::Object* popups);

  ClearPopupHandler() : PlayPopup(kName, true) {}

  std::array<engine::Ref<engine::SpriteRenderer>, 3> stars;
  std::array<engine::Ref<engine::ParticleEmitter>, 3> particle;
  std::array<engine::Ref<engine::Object>, 3> rewardGoins;
  engine::Ref<engine::TextMesh> levelNumber, rewardTitle, rewardCount, scoreTitle, score;
  engine::Ref<engine::Object> missionRoot, btnNext, btnVideoAds, textDouble, scoreRoot, rewardDesc;
  PopupParts::MissionSlots missions;
  std::shared_ptr<Data::LevelData> level;
  board::ScoreInfo scoreInfo;
  int32_t prevStar = 0;
  int32_t rewardCoin = 0;

  void OnClickNext();
  void OnClickClose();
  void OnClickVideoAds();

 protected:
  void Enter(const std::any& param) override;
  void Leave() override { engine::StopRoutine(starRoutine_); }
  void WillLeave() override;
  void OnEscape() override;
  void OnLocaleChange() override;

 private:
  // Takes the clear record; a malformed one is logged and read as a clear that paid nothing.
  void TakeParameter(const std::any& param);
  engine::Routine CoStar();
  engine::RoutineHandle starRoutine_;
  // The video's coins were paid in this opening.
  bool videoPaid_ = false;
};

}  // namespace game
