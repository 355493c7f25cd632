#pragma once
// One automatic play of a level on the real controller: the board is loaded as the play
// scene loads it (without its popups), and the scripted player's choice (an item that
// stands free, else the group worth most to the missions still open) is tapped through
// the screen as a finger taps. When the moves run out with missions open, continues are
// taken up to the allowed moves; then the play's result goes to the solver run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/devtools/solver/Match3SolverResult.h"

namespace devtools {

class AutoSolverPlayer : public engine::Component {
 public:
  using Finished = std::function<void(bool isCleared, std::shared_ptr<Match3SolverResult>)>;

  engine::Ref<board::PuzzleCtrl> ctrl;
  engine::Ref<engine::Camera> cam;
  // Game seconds a play may take before it is given up as CANCEL.
  double giveUpAfter = 1800;

  // Loads `level` (number `levelNumber`) and makes its draws follow `seed`; the play
  // starts with Play.
  void Load(std::shared_ptr<Data::LevelData> level, int32_t levelNumber, int32_t tryNumber, uint32_t seed);
  // Plays the loaded level with at most touch limit x `moveMultiplier` moves.
  void Play(float moveMultiplier, Finished finished);
  // Ends the play without a result.
  void Stop();
  bool IsPlaying() const { return playing_; }
  const Match3SolverResult* Current() const { return result_.get(); }

  void OnDestroy() override;
  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Layout();
  void Finish(Match3GameEndReason reason, int32_t stars);
  void WatchTurn();

  std::shared_ptr<Data::LevelData> level_;
  std::shared_ptr<Match3SolverResult> result_;
  Finished finished_;
  bool playing_ = false;
  int32_t allowedMoves_ = 0;
  int waitFrames_ = 0;
  int idleFrames_ = 0;  // frames the board took taps and the player found nothing
  double startedAt_ = 0;
  std::optional<board::ScoreInfo> clear_;
  std::optional<board::GameOver> fail_;
  std::optional<std::pair<int32_t, int32_t>> tappedCell_;
  int32_t tappedGroup_ = 0;
  bool inTurn_ = false;
  int32_t turnCombo_ = 0;
  bool shuffleShown_ = false;
  int tokens_[3] = {0, 0, 0};
  engine::Ref<board::PuzzleCtrl> subscribed_;
};

}  // namespace devtools
