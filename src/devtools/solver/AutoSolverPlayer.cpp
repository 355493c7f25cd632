/*
 * Plays one loaded level frame by frame. Load prepares a fresh result, seeds the random draws and
 * hands the level to the board; Play then sets the limits and raises playing_, which Update and
 * the event handlers test before they act. The board's events just leave notes (clear_, fail_, the
 * moves made), and Update reads them on a later pass, takes a continue or taps the next block. The
 * ways a play ends go through Finish, which fills the result and calls the callback, except Stop,
 * which drops the callback.
 */
#include "src/devtools/solver/AutoSolverPlayer.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "src/board/core/Coordinate.h"
#include "src/board/model/BlockGrid.h"
#include "src/game/autoplay/ScriptedPlayer.h"
#include "src/game/scenes/BoardFrame.h"
#include "src/game/scenes/Root.h"

namespace devtools {

namespace {

constexpr int kBoardSide = 9;
constexpr int kStuckFrames = 600;  // frames of an open board with nothing to tap before the play is given up

// The number is the index into the table, so the order of the names matters: 3 gives "SINKER",
// while -1 and 8 lie outside and give "UNKNOWN".
const char* BlockTypeName(int32_t type) {
  static const char* names[] = {"NONE", "NORMAL", "ITEM", "SINKER", "BLOCKER", "WATER", "COMBINATION", "EMPTYWATER"};
  return type >= 0 && type < 8 ? names[type] : "UNKNOWN";
}

// Builds a dotted name for the result's list of missions left. A layer mission of type 2 is
// "LAYER.2"; a normal block of colour 3 is "NORMAL.3"; a blocker without colour and with detail 12
// is "BLOCKER.12". Colour 0 adds no part to the name.
std::string MissionName(const Data::MissionInfo& m) {
  const bool layer = m.missionType == static_cast<int32_t>(board::MissionType::LAYER);
  std::string name = layer ? "LAYER." + std::to_string(m.type) : std::string(BlockTypeName(m.type));
  if (!layer && m.blockColor != 0) name += "." + std::to_string(m.blockColor);
  if (!layer && m.type == static_cast<int32_t>(board::BlockType::BLOCKER)) name += "." + std::to_string(m.detailType);
  return name;
}

}  // namespace

void AutoSolverPlayer::OnDestroy() { Unsubscribe(); }

void AutoSolverPlayer::Subscribe() {
  board::PuzzleCtrl* c = ctrl.get();
  // Loading level after level on the same board keeps the handlers already in place, so a move is
  // not recorded twice.
  if (c == subscribed_.get()) return;
  Unsubscribe();
  if (!c) return;
  engine::Ref<AutoSolverPlayer> self(this);
  tokens_[0] = c->onPuzzleClear.Subscribe([self](const board::ScoreInfo& info) {
    if (AutoSolverPlayer* p = self.get(); p && p->playing_) p->clear_ = info;
  });
  tokens_[1] = c->onPuzzleFail.Subscribe([self](const board::ScoreInfo& info) {
    // The handler just notes the reason. Update decides afterwards whether the play goes on with a
    // continue or ends.
    if (AutoSolverPlayer* p = self.get(); p && p->playing_) p->fail_ = info.gameOver;
  });
  tokens_[2] = c->onTouchCount.Subscribe([self](int32_t) {
    AutoSolverPlayer* p = self.get();
    if (!p || !p->playing_ || !p->result_) return;
    // A touch counted without a tap from Update is recorded as (-1, -1), so the list still has one
    // entry for it. The reset below keeps a cell from being recorded for a second touch.
    p->result_->moveCoordinates.push_back(p->tappedCell_.value_or(std::pair{-1, -1}));
    p->tappedCell_.reset();
  });
  subscribed_ = c;
}

void AutoSolverPlayer::Unsubscribe() {
  // The tokens belong to the controller they were taken from, which is subscribed_; ctrl may point
  // to another board by now.
  if (board::PuzzleCtrl* c = subscribed_.get()) {
    c->onPuzzleClear.Unsubscribe(tokens_[0]);
    c->onPuzzleFail.Unsubscribe(tokens_[1]);
    c->onTouchCount.Unsubscribe(tokens_[2]);
  }
  subscribed_ = nullptr;
}

// The cells fill the camera's width (or height), and the level's used cells sit in the
// middle of the view, as on the play screen.
void AutoSolverPlayer::Layout() {
  board::PuzzleCtrl* c = ctrl.get();
  engine::Camera* camera = cam.get();
  if (!c || !camera || !level_) return;
  const engine::Rect view = camera->WorldRect();
  // Nine cells share the width less a margin of 0.3. A view 9.3 wide gives a cell of 1.0; if that
  // view is just 8.1 high, nine such cells do not fit and the cell becomes 0.9.
  float cell = (view.width - 0.3f) / 9.0f;
  if (9.0f * cell > view.height) cell = view.height / 9.0f;
  if (cell > 0) {
    board::Coordinate::sizeX = 0.98f * cell;
    board::Coordinate::sizeY = cell;
  }
  // This board has its own camera and no markers: its used cells sit in the view's middle.
  if (engine::Vec3 at; game::BoardFrame::CentreOf(*level_, nullptr, nullptr, at)) c->transform().SetLocalPosition(at);
}

void AutoSolverPlayer::Load(std::shared_ptr<Data::LevelData> level, int32_t levelNumber, int32_t tryNumber, uint32_t seed) {
  // Lowered before anything else, so events the board raises while it loads are ignored by the
  // handlers.
  playing_ = false;
  level_ = std::move(level);
  result_ = std::make_shared<Match3SolverResult>();
  result_->levelIndex = levelNumber;
  result_->tryNumber = tryNumber;
  board::PuzzleCtrl* c = ctrl.get();
  if (!c || !level_) {
    engine::Console::LogError("AutoSolverPlayer.Load: no board or no level " + std::to_string(levelNumber));
    return;
  }
  result_->repoId = level_->key;
  result_->initialMoveCount = level_->touchLimit;
  // Seeding comes before LoadLevel, so that draws made while the board is set up follow the seed
  // as well.
  engine::Random::InitState(seed);
  if (auto data = game::Root::Data()) data->currentLevel = level_;
  Subscribe();
  Layout();
  c->LoadLevel(level_, 0, {false, false, false});
  c->SetCloseReadyRibbon();
}

void AutoSolverPlayer::Play(float moveMultiplier, Finished finished) {
  finished_ = std::move(finished);
  clear_.reset();
  fail_.reset();
  tappedCell_.reset();
  waitFrames_ = 0;
  idleFrames_ = 0;
  inTurn_ = false;
  turnCombo_ = 0;
  shuffleShown_ = false;
  startedAt_ = engine::Time::time();
  // The product is cut to a whole number: a touch limit of 25 with a multiplier of 2.5 gives 62
  // moves.
  allowedMoves_ = level_ ? static_cast<int32_t>(static_cast<float>(level_->touchLimit) * moveMultiplier) : 0;
  playing_ = result_ && level_ && ctrl;
  // With a result but no board or level, the callback runs here, before Play returns.
  if (!playing_) Finish(Match3GameEndReason::CANCEL, 0);
}

void AutoSolverPlayer::Stop() {
  playing_ = false;
  // Dropping the callback is what makes the end silent; the result so far stays readable through
  // Current.
  finished_ = nullptr;
}

// Follows the board by comparing this frame with the last. A shuffle counts once, when its sign
// appears, however many frames it stays. A turn is summed up on the first frame after it: a tapped
// group of 4 whose combo reached 7 adds one cascade, and the maximum becomes at least 7.
void AutoSolverPlayer::WatchTurn() {
  board::PuzzleCtrl* c = ctrl.get();
  const bool shown = c->shuffling && c->shuffling->activeSelf();
  if (shown && !shuffleShown_) ++result_->shuffleCount;
  shuffleShown_ = shown;
  if (c->State() == board::PuzzleState::Turn) {
    inTurn_ = true;
    turnCombo_ = std::max(turnCombo_, c->comboCount);
  } else if (inTurn_) {
    // A turn that cleared more than the tapped group set off a chain.
    inTurn_ = false;
    if (turnCombo_ > tappedGroup_) ++result_->cascadeCount;
    result_->maxCascadeCount = std::max(result_->maxCascadeCount, turnCombo_);
    turnCombo_ = 0;
  }
}

void AutoSolverPlayer::Update() {
  if (!playing_) return;
  board::PuzzleCtrl* c = ctrl.get();
  engine::Camera* camera = cam.get();
  if (!c || !camera || !c->grid) {
    engine::Console::LogError("AutoSolverPlayer: the board went away during the play");
    Finish(Match3GameEndReason::CANCEL, 0);
    return;
  }
  // Runs ahead of the end checks, so a turn that is over by the frame that ends the play still
  // enters the counts.
  WatchTurn();
  // Tested before fail_, so a play with both notes set counts as won.
  if (clear_) {
    result_->score = clear_->score;
    Finish(Match3GameEndReason::WIN, clear_->star);
    return;
  }
  if (fail_) {
    const board::GameOver why = *fail_;
    // The note is cleared before the continue, so that running out of moves again is seen as a new
    // failure. With a touch limit of 20 and 60 allowed moves, failing at touch 20 or 40 takes a
    // continue, and failing at 60 ends the play.
    fail_.reset();
    if (why == board::GameOver::TOUCHLIMIT && c->totalTouchCount < allowedMoves_) {
      c->AddMove();  // the continue a player buys
      return;
    }
    Finish(why == board::GameOver::TIMEBOMB ? Match3GameEndReason::TIME_BOMB : Match3GameEndReason::MOVE, 0);
    return;
  }
  if (engine::Time::time() - startedAt_ > giveUpAfter) {
    engine::Console::LogError("AutoSolverPlayer: level " + std::to_string(result_->levelIndex) + " did not end; given up");
    Finish(Match3GameEndReason::CANCEL, 0);
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (c->touchBlocker || c->State() != board::PuzzleState::Idle) return;
  // This check matters when the multiplier is below 1: half of a touch limit of 20 stops the play
  // after 10 touches, though the board would take more.
  if (c->totalTouchCount >= allowedMoves_) {
    Finish(Match3GameEndReason::MOVE, 0);
    return;
  }
  board::BlockHandler* b = game::ScriptedPlayer(*c).Choose();
  if (!b) {
    // Counts frames in a row, since a found block sets it back to 0. Frames in which the board is
    // busy do not reach this line.
    if (++idleFrames_ > kStuckFrames) {
      engine::Console::LogError("AutoSolverPlayer: nothing to tap on level " + std::to_string(result_->levelIndex));
      Finish(Match3GameEndReason::CANCEL, 0);
    }
    return;
  }
  idleFrames_ = 0;
  // A block found in no hint group, such as an item standing alone, counts as a group of one.
  tappedGroup_ = 1;
  for (const auto& group : c->grid->GetHintLists())
    if (std::find(group.begin(), group.end(), b) != group.end()) tappedGroup_ = static_cast<int32_t>(group.size());
  // Set before the pointer is fed, so that the touch-count handler finds the cell whenever the
  // event comes.
  tappedCell_ = std::pair{b->point.x, b->point.y};
  const engine::Vec2 at = camera->WorldToScreenPoint(b->transform().position()).xy();
  auto& input = engine::App::Current().Service<engine::InputService>();
  input.FeedPointer(at, true);
  input.FeedPointer(at, false);
  waitFrames_ = 2;  // the press and the release each take a frame
}

void AutoSolverPlayer::Finish(Match3GameEndReason reason, int32_t stars) {
  playing_ = false;
  if (!result_) return;
  board::PuzzleCtrl* c = ctrl.get();
  result_->customEndResult = reason;
  // Stars are kept for a win and are 0 for the other reasons.
  result_->starCount = reason == Match3GameEndReason::WIN ? stars : 0;
  if (c) {
    result_->usedMoveCount = c->totalTouchCount;
    Match3SolverResult::Counts missions;
    for (const auto& m : c->missions)
      if (const board::PuzzleMission* mission = m.get();
          mission && mission->gameObject()->activeSelf() && mission->RemainCount() > 0)
        missions.emplace_back(MissionName(mission->missionInfo), mission->RemainCount());
    result_->leftMissions = std::move(missions);
    std::map<std::string, int32_t> entities;
    if (board::BlockGrid* grid = c->grid.get())
      for (int x = 0; x < kBoardSide; ++x)
        for (int y = 0; y < kBoardSide; ++y) {
          const board::BlockHandler* b = grid->blocks(x, y).get();
          // Normal blocks are left out; the others are counted per type and detail, so three
          // blockers of detail 2 become "BLOCKER.2" with 3.
          if (!board::BlockGrid::IsExtantBlock(b) || b->info.blockType == static_cast<int32_t>(board::BlockType::NORMAL))
            continue;
          ++entities[std::string(BlockTypeName(b->info.blockType)) + "." + std::to_string(b->info.detailType)];
        }
    result_->leftEntities = Match3SolverResult::Counts(entities.begin(), entities.end());
  }
  // The callback is taken out of the field before it is called. It may therefore call Load and
  // Play for the next level, and the new callback set there is not wiped afterwards.
  Finished finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished(reason == Match3GameEndReason::WIN, result_);
}

}  // namespace devtools
