#pragma once
// "MatchReadyPopup": the day's three duels, the won ones marked, with the time left until
// the next reset; the next duel's button starts it. Result true to play, false closed.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class MatchReadyPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "MatchReadyPopup";
  static MatchReadyPopupHandler* Build(engine::Object* popups);

  MatchReadyPopupHandler() : PlayPopup(kName, true) {}

  int32_t clearLevel = 0;
  std::array<engine::Ref<engine::SpriteRenderer>, 3> btnLevels;
  std::array<engine::Ref<engine::Object>, 3> btnChecks;
  engine::Ref<engine::Object> levels, timer, btnTime, bg2;
  engine::Ref<engine::SpriteRenderer> progress;
  float progressFill = 0;  // 0 to 1
  engine::Ref<engine::TextMesh> timeText, timeText2;

  void OnClickLevel1() { OnClickLevel(0); }
  void OnClickLevel2() { OnClickLevel(1); }
  void OnClickLevel3() { OnClickLevel(2); }
  void OnClickClose();
  // "hh:mm:ss" of the time left until the next local midnight.
  static std::string TimeLeft();

 protected:
  void Enter(const std::any& param) override;
  void Leave() override;
  void OnEscape() override;
  void OnLocaleChange() override;

 private:
  void OnClickLevel(int32_t k);
  void SetViews();
  void ShowTime();
  engine::Routine CoCountdown();
  engine::RoutineHandle countdown_;
};

}  // namespace game
