/*
 * Runs one level from its load to its result, as a chain of routines. LoadLevel resets the
 * controller, builds the board and starts CoStart, which opens the board for taps once the opening
 * changes are done. From then on a tap starts CoTouch, which dispatches it by kind, then refuses
 * it, wins the level, or goes on through the obstacles' turn, the failure tests and the closing
 * step. The steps talk through members: `vaildTouch` carries the dispatch's verdict, `touchLimit`
 * the moves left, `hintBlocksList` the groups Update may show. The hint list has to be read again
 * after the blocks change, before the board opens.
 */
#include "src/board/play/PuzzleCtrl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/Root.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/ObjectExt2.h"

namespace board {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

// The board is 9 by 9, as the loops of BuildBoard walk it.
constexpr int32_t kCells = 81;

// A null object is skipped, so scene parts that were never assigned need no test at the call.
void SetShown(engine::Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

// A level array that is missing or short is read as far as it goes; the cells past its
// end read as `fallback`. Reported once per level load.
template <class T>
T CellOf(const std::optional<std::vector<T>>& array, int32_t index, const T& fallback) {
  if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) return fallback;
  return (*array)[static_cast<size_t>(index)];
}

template <class T>
bool FullArray(const std::optional<std::vector<T>>& array) {
  // An absent array counts as short, the same as one with 80 entries.
  return array && array->size() >= static_cast<size_t>(kCells);
}

}  // namespace

void PuzzleCtrl::Awake() {
  Handle("TouchDownBlock", &PuzzleCtrl::TouchDownBlock);
  Handle("TouchUpBlock", &PuzzleCtrl::TouchUpBlock);
  Handle("TouchBlock", &PuzzleCtrl::TouchBlock);
}

// Null when there is no root, so callers test the result before using it.
std::shared_ptr<Data::GameData> PuzzleCtrl::GameRecord() {
  auto root = foundation::DataContainer<Data::Root>::Data();
  return root ? root->gamedata : nullptr;
}

void PuzzleCtrl::SaveGameRecord() {
  if (auto record = GameRecord()) record->SaveContext();
}

// The empty list is static so that the returned reference stays valid without a level. Otherwise
// the reference points into `currentLevel` and must not be kept past the next LoadLevel.
const std::vector<Data::MissionInfo>& PuzzleCtrl::LevelMissions() const {
  static const std::vector<Data::MissionInfo> none;
  if (!currentLevel || !currentLevel->missionInfo) return none;
  return *currentLevel->missionInfo;
}

// Caps at the slots there are: a level with 6 missions counts 4, and the win test looks at those 4
// only.
int32_t PuzzleCtrl::MissionCount() const {
  return std::min<int32_t>(static_cast<int32_t>(LevelMissions().size()), kMissionSlots);
}

LayerType PuzzleCtrl::LayerTypeAt(Point p) const { return LayerTypeOf(grid.get(), p); }

// ---- shared with the daily duel ----

bool PuzzleCtrl::CanLoad(const Data::LevelData* level, const BlockGrid* board, const std::string& who) {
  Debugger::Assert(level != nullptr, "PuzzleCtrl _level != null");
  // Tested again after the assertion, so a null level is refused even where the assertion lets
  // execution go on.
  if (!level) return false;
  if (!board) {
    Debugger::LogError(who + ".LoadLevel : the controller has no board");
    return false;
  }
  return true;
}

void PuzzleCtrl::Restart(engine::Component& ctrl, engine::Object* blast, engine::SpriteRenderer* combo,
                         engine::Object* shuffle) {
  engine::StopAllRoutines(&ctrl);
  SetShown(blast, false);
  // SetShown can only guard the object, so the renderer it is reached through is tested here.
  if (combo) SetShown(combo->gameObject(), false);
  SetShown(shuffle, false);
}

bool PuzzleCtrl::HintDue(float& clock, const engine::Object* shade) {
  if (shade && shade->activeInHierarchy()) return false;
  // The clock is tested before it advances. A frame that takes it from 4.99 to 5.01 still returns
  // false; the next one returns true and sets it to 0. While the shade shows, the time gathered so
  // far is kept.
  if (clock > 5.0f) {
    clock = 0;
    return true;
  }
  clock += engine::Time::deltaTime();
  return false;
}

const BlockList* PuzzleCtrl::ShowIdleHint(const std::vector<BlockList>& groups, BlockGrid* board, bool held,
                                          int (*pick)(int, int)) {
  if (groups.empty() || held || !board) return nullptr;
  // `pick` must stay below its upper bound: with 3 groups it may give 0, 1 or 2. The pointer
  // returned below points into `groups`, so it lasts only until the caller's list is changed.
  const BlockList& group = groups[static_cast<size_t>(pick(0, static_cast<int>(groups.size())))];
  board->StartHintAnimation(group);
  return &group;
}

LayerType PuzzleCtrl::LayerTypeOf(const BlockGrid* board, Point p) {
  // The bounds test has to come before the cell is indexed.
  if (!board || !board->layers.Contains(p)) return LayerType::EMPTY;
  const LayerHandler* layer = board->layers[p].get();
  return layer ? static_cast<LayerType>(layer->info.layerType) : LayerType::EMPTY;
}

// ---- level start ----

void PuzzleCtrl::LoadLevel(std::shared_ptr<Data::LevelData> level, int32_t crown, std::array<bool, 3> boosters) {
  // A refused load returns before any member is written, so a level already in play is left as it
  // was.
  if (!CanLoad(level.get(), grid.get(), "PuzzleCtrl")) return;
  currentLevel = std::move(level);
  crownLevel = crown;
  useBoosters = boosters;
  InitInfo();
}

void PuzzleCtrl::InitInfo() {
  Restart(*this, jewelBlast.get(), comboMessage.get(), shuffling.get());
  // CoStart waits on this flag. It is cleared before that routine starts, so a SetCloseReadyRibbon
  // made before LoadLevel does not count.
  isReadyRibbonPopupClose = false;
  if (joyAnimator) joyAnimator->SetAnimation(0, "ani_joy_default", true);

  // The easier weights apply from 5 recorded failures on, and only if the level has them. An easy
  // list that is present but empty is still the one chosen, and then leads to the equal weights
  // below, not to the normal ones.
  const bool easier = currentLevel->record().failCount > 4;
  const auto& chosen = easier && currentLevel->easyRate ? currentLevel->easyRate : currentLevel->rate;
  if (chosen && !chosen->empty()) {
    currentRate = *chosen;
  } else {
    Debugger::LogError("PuzzleCtrl.InitInfo : level " + std::to_string(currentLevel->stage) +
                       " has no colour weights; every colour is equally likely");
    currentRate.assign(6, 1);
  }

  totalTouchCount = 0;
  iceCount = 1;
  hintTime = 0;
  // Shuts the board until CoStart enters Idle.
  EnterState(PuzzleState::Loading);
  isTouchPress = false;

  grid->Init();
  BuildBoard();
  grid->SetBlockState();

  // These groups are provisional: CoStart reads them again after the crown, the boosters and the
  // reshuffle have changed blocks.
  hintBlocksList.clear();
  hintBlocksList = grid->GetHintLists();

  SetWater(true);

  const auto& levelMissions = LevelMissions();
  if (levelMissions.size() > static_cast<size_t>(kMissionSlots))
    Debugger::LogError("PuzzleCtrl.InitInfo : level " + std::to_string(currentLevel->stage) + " has " +
                       std::to_string(levelMissions.size()) + " missions; only the first 4 are played");
  // Walks all four slots, not just those in use, so that slots shown by an earlier level with more
  // missions are hidden again.
  for (int32_t i = 0; i < kMissionSlots; ++i) {
    PuzzleMission* slot = missions[static_cast<size_t>(i)].get();
    if (!slot) continue;
    if (i < MissionCount()) {
      slot->gameObject()->SetActive(true);
      slot->Init(levelMissions[static_cast<size_t>(i)], false);
    } else {
      slot->gameObject()->SetActive(false);
    }
  }

  scoreInfo = ScoreInfo();
  // One entry per spawn rule, in the order of the rules; `loggedSinkerRules_` is sized to match,
  // so both go by the rule's index.
  spawnIntervals.clear();
  if (currentLevel->spawnInfo)
    for (const Data::SpawnInfo& rule : *currentLevel->spawnInfo) spawnIntervals.push_back(rule.interval);
  loggedSinkerRules_.assign(spawnIntervals.size(), false);

  if (scoreProgress) scoreProgress->Init(currentLevel->starCondition.value_or(std::vector<int32_t>{}));

  useItem = UseItem::NONE;
  touchLimit = currentLevel->touchLimit;

  // A started routine runs at once up to its first wait. With the ribbon flag cleared CoStart
  // stops in its first loop, so the touch count of 0 is raised before any opening change is made.
  engine::StartRoutine(this, CoStart());
  onTouchCount.Raise(totalTouchCount);
}

void PuzzleCtrl::BuildBoard() {
  const Data::LevelData& level = *currentLevel;
  if (!FullArray(level.layerInfo) || !FullArray(level.blockInfo))
    Debugger::LogError("PuzzleCtrl.InitInfo : level " + std::to_string(level.stage) +
                       " lacks some of its 81 layer or block cells; those cells are left off the board");
  // The fallbacks for cells a short array does not reach: an EMPTY layer, which also keeps the
  // cell out of the outline, no block, and the default direction.
  const Data::LayerInfo offBoard(static_cast<int32_t>(LayerType::EMPTY));
  const Data::BlockInfo noBlock;
  const Data::DirectionInfo down;

  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y)
      grid->CreateDirection(Point(x, y), CellOf(level.directionInfo, Coordinate::LevelIndex(x, y), down));

  const BlockSinkerDirection dir = GetSinkerArrow();
  for (int32_t x = 0; x < 9; ++x) {
    // The exit arrow goes on the column's last board cell on the exit side.
    int32_t exitRow = -1;
    // In a column whose cells 2 to 6 are on the board, UP puts the arrow on row 6 and any other
    // direction on row 2. A column with no board cell leaves `exitRow` at -1, which matches no
    // row, so it gets no arrow.
    if (dir == BlockSinkerDirection::UP) {
      for (int32_t y = 8; y >= 0 && exitRow < 0; --y)
        if (CellOf(level.layerInfo, Coordinate::LevelIndex(x, y), offBoard).layerType !=
            static_cast<int32_t>(LayerType::EMPTY))
          exitRow = y;
    } else {
      for (int32_t y = 0; y < 9 && exitRow < 0; ++y)
        if (CellOf(level.layerInfo, Coordinate::LevelIndex(x, y), offBoard).layerType !=
            static_cast<int32_t>(LayerType::EMPTY))
          exitRow = y;
    }
    for (int32_t y = 0; y < 9; ++y)
      grid->CreateLayer(Point(x, y), CellOf(level.layerInfo, Coordinate::LevelIndex(x, y), offBoard),
                        y == exitRow ? dir : BlockSinkerDirection::NONE);
  }

  if (DashBound* outline = boundboard.get()) {
    std::vector<Point> cells;
    for (int32_t x = 0; x < 9; ++x)
      for (int32_t y = 0; y < 9; ++y)
        if (CellOf(level.layerInfo, Coordinate::LevelIndex(x, y), offBoard).layerType !=
            static_cast<int32_t>(LayerType::EMPTY))
          cells.emplace_back(x, y);
    outline->RemoveMeshMasks();
    // The parent is set before the local position below, which is measured from it.
    outline->transform().SetParent(&transform(), false);
    outline->blockScale = {Coordinate::sizeX, Coordinate::sizeY};
    outline->transform().SetLocalPosition(Coordinate::PuzzleToWorld(Point(0, 0)));
    outline->SetBlockPositions(cells, true);
  }

  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y)
      grid->CreateBlock(gameObject(), Point(x, y), CellOf(level.blockInfo, Coordinate::LevelIndex(x, y), noBlock),
                        currentRate, false);
}

engine::Routine PuzzleCtrl::CoStart() {
  while (!isReadyRibbonPopupClose) co_await engine::EndOfFrame();
  // The order matters: crown and boosters alter blocks first, then CoChangeBlock deals with the
  // board they leave, and only then is it judged for a move.
  auto record = GameRecord();
  if (record && record->record().isLastLevelPlay && crownLevel > 0) co_await CoChangeCrownBlock();
  if (std::any_of(useBoosters.begin(), useBoosters.end(), [](bool b) { return b; })) co_await CoChangeBoostersBlock();
  co_await CoChangeBlock(true);
  // The result is not used: a board without a move raises the failure and the controller still
  // goes to Idle, as it does after a turn.
  FailIfNoMove();
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  EnterState(PuzzleState::Idle);
}

// ---- hint ----

void PuzzleCtrl::Update() {
  // The clock also runs while the board is shut or a finger is down. If it comes due then, it has
  // already been reset and no hint shows, so the next chance is about 5 s later.
  if (!HintDue(hintTime, curtain.get())) return;
  // The level's hint draws from the source of what is only seen: the play's draws stay.
  const BlockList* group = ShowIdleHint(hintBlocksList, grid.get(), isTouchPress || touchBlocker, engine::Random::LookRange);
  if (!group) return;
  for (BlockHandler* b : *group)
    if (b) b->StartHintAnimation();
}

// ---- taps ----

namespace {
// Narrower than what CoDispatchTap accepts: a group tapped under an UNLOCK layer is played, but
// its press is not coloured. With an item armed no group is coloured either, since the tap will
// fire the item.
bool PressShowsGroup(const BlockGrid& grid, const BlockHandler* b, LayerType layer, UseItem armed) {
  return armed == UseItem::NONE && grid.IsVaildNormalTouchBlock(b->info) &&
         (layer == LayerType::NONE || layer == LayerType::BUBBLE);
}
}  // namespace

void PuzzleCtrl::TouchDownBlock(BlockHandler* b) {
  // The standing test comes before anything is read from `b`.
  if (touchBlocker || !grid->Standing(b)) return;
  isTouchPress = true;
  grid->StopHintAnimation();
  if (PressShowsGroup(*grid, b, LayerTypeAt(b->point), useItem)) grid->SetDownColor(grid->GetNormalMatchBlock(b));
}

void PuzzleCtrl::TouchUpBlock(BlockHandler* b) {
  if (touchBlocker || !grid->Standing(b)) return;
  isTouchPress = false;
  // The group is searched for again on release with the same test as on the press; no list is kept
  // between the two.
  if (PressShowsGroup(*grid, b, LayerTypeAt(b->point), useItem)) grid->SetUpColor(grid->GetNormalMatchBlock(b));
}

void PuzzleCtrl::TouchBlock(BlockHandler* b) {
  if (touchBlocker) return;
  // A tap is only taken from a live view that stands where the board has it.
  if (!grid->Standing(b)) {
    Debugger::LogWarning("PuzzleCtrl.TouchBlock : the tapped block is not on the board");
    return;
  }
  // CoTouch enters Turn in its first step, which runs inside this call, so a second tap in the
  // same frame already finds `touchBlocker` set.
  engine::StartRoutine(this, CoTouch(b));
}

// Takes a cell instead of a view and looks the block up there, so it needs no standing test. From
// CoTouch on it is an ordinary tap, with the same refusals.
void PuzzleCtrl::TutorialTouch(Point touchPoint) {
  if (touchBlocker || !grid) return;
  if (!grid->blocks.Contains(touchPoint)) {
    Debugger::LogError("PuzzleCtrl.TutorialTouch : " + touchPoint.ToString() + " is not on the board");
    return;
  }
  BlockHandler* b = grid->blocks[touchPoint].get();
  if (!b) {
    Debugger::LogError("PuzzleCtrl.TutorialTouch : no block at " + touchPoint.ToString());
    return;
  }
  engine::StartRoutine(this, CoTouch(b));
}

// ---- the turn ----

engine::Routine PuzzleCtrl::CoTouch(BlockHandler* tapped) {
  // 1. The turn begins: the board is shut and the turn's counters start again.
  EnterState(PuzzleState::Turn);
  iceCount = 0;
  // The dispatch has to set this to true; if it is still false afterwards, the tap is refused.
  vaildTouch = false;
  isChangeWater = false;
  comboCount = 0;
  // Read before the dispatch, so whether the obstacles move depends on what was armed at the tap,
  // whatever happens to `useItem` meanwhile.
  const bool isUseItem = useItem != UseItem::NONE;
  // The block may be gone by the time the dispatch ends, so it is held by a Ref and its cell is
  // copied; `tapped` is not read again after the dispatch.
  const engine::Ref<BlockHandler> touchBlock(tapped);
  const Point cell = tapped->point;

  // 2. What the tap is, played by the routine of its kind.
  co_await CoDispatchTap(tapped, isUseItem);

  // 3. No move: refused, and the obstacles take no turn.
  if (!vaildTouch) {
    RefuseTap(touchBlock.get(), cell);
    co_return;
  }

  // 4. A valid move: a level whose missions are all met is won at once; otherwise the
  // obstacles take their turn (none after an armed item).
  grid->SetBlockState();
  onTouchCount.Raise(totalTouchCount);
  grid->StopHintAnimation();
  // Taken before the obstacles' turn. The same flags go with a failure that CoEndTests raises, so
  // what the obstacles do later does not show in them.
  const std::vector<bool> isMissionClears = MissionClears();
  // True for an empty list as well: a level without missions is won by its first valid move.
  if (std::all_of(isMissionClears.begin(), isMissionClears.end(), [](bool b) { return b; })) {
    EnterState(PuzzleState::Won);
    co_await engine::WaitSeconds(0.5);
    co_await CoClearSequence();
    co_return;
  }
  // Started, not awaited, so the message plays while the obstacles move.
  engine::StartRoutine(this, CoCombeMessage(comboCount));
  if (!isUseItem) co_await CoObstacleTurn();

  // 5. The failure tests, then the closing step.
  co_await CoEndTests(isMissionClears);
}

// At most one branch runs, and a tap that fits none leaves `vaildTouch` false. An armed tap can
// only take the second branch, so an armed item on a LOCK or DUSTMAN layer is refused and does not
// fall back to a group or item match.
engine::Routine PuzzleCtrl::CoDispatchTap(BlockHandler* tapped, bool isUseItem) {
  const LayerType layer = LayerTypeAt(tapped->point);
  const BlockType kind = TypeOf(tapped->info);
  if (!isUseItem && grid->IsVaildNormalTouchBlock(tapped->info) &&
      (layer == LayerType::NONE || layer == LayerType::BUBBLE || layer == LayerType::UNLOCK)) {
    co_await CoNormalMatch(tapped);
  } else if (isUseItem && IsVaildItem(tapped) && layer != LayerType::LOCK && layer != LayerType::DUSTMAN) {
    onUseItem.Raise(useItem, true);
    vaildTouch = true;
    co_await CoNormalItemMatch(tapped);
  } else if (!isUseItem && kind == BlockType::ITEM && !IsCoveringLayer(layer)) {
    co_await CoComposesItemMatch(tapped);
  } else if (!isUseItem && kind == BlockType::COMBINATION && !IsCoveringLayer(layer)) {
    co_await CoComposesCombination(tapped);
  }
}

void PuzzleCtrl::RefuseTap(BlockHandler* tapped, Point cell) {
  // A covering layer is what refused the tap, so it is what shakes.
  engine::Object* shaken = nullptr;
  if (IsCoveringLayer(LayerTypeAt(cell)))
    if (LayerHandler* l = grid->layers[cell].get()) shaken = l->gameObject();
  // Without a covering layer the block itself shakes. If that is gone too, only the sound plays.
  if (!shaken && tapped) shaken = tapped->gameObject();
  if (shaken) scene::ObjectExt2::ShakeRot(shaken, 0.5f, 30);
  TLSoundHelper::Play("wrong", false, 1);
  vaildTouch = false;
  // Opens the board again at once; no move is spent on this path.
  EnterState(PuzzleState::Idle);
}

// Ice and time bombs act at once, before the six routines start. Those six then run side by side.
engine::Routine PuzzleCtrl::CoObstacleTurn() {
  SetIce();
  SetTimebomb();
  // The six obstacle routines report their animation time in their first step; the turn
  // waits for the longest of them, not for their ends.
  auto returnPopTime = std::make_shared<float>(0.0f);
  // The time is shared, not a plain local, because the routines keep this callback and may outlive
  // the turn's wait. Reports of 0.4, 0.7 and 0 make the turn wait 0.7 s.
  auto report = [returnPopTime](float seconds) { *returnPopTime = std::max(*returnPopTime, seconds); };
  engine::StartRoutine(this, CoChameleon(report));
  engine::StartRoutine(this, CoChangeColRow(report));
  engine::StartRoutine(this, CoChangeTrapLayer(report));
  engine::StartRoutine(this, CoChangeDustLayer(report));
  engine::StartRoutine(this, CoChangeMirror(report));
  engine::StartRoutine(this, CoChangeCobra(report));
  // Read once: a report that comes after a routine's first wait does not lengthen the turn.
  if (*returnPopTime > 0) co_await engine::WaitSeconds(*returnPopTime);
}

engine::Routine PuzzleCtrl::CoEndTests(std::vector<bool> isMissionClears) {
  // No tap left that any reshuffle could make: the level ends at once, unlocked.
  if (grid->IsGameOverMap()) {
    co_await engine::WaitSeconds(1);
    // This path returns without CoCloseTurn, so it resets the actions, the hints and the flags
    // itself.
    RaiseFail(GameOver::NOTOUCHBLOCK, isMissionClears);
    SetInitAction();
    // The cleared blocks are gone: the hint must not show them.
    hintBlocksList = grid->GetHintLists();
    vaildTouch = false;
    EnterState(PuzzleState::Idle);
    co_return;
  }
  PuzzleState failed = PuzzleState::Idle;
  // At most one of these failures is raised per turn. With no moves left and a bomb at zero, only
  // TOUCHLIMIT is reported.
  if (touchLimit <= 0) {
    co_await engine::WaitSeconds(1);
    // Only noted here; the state stays Turn until CoCloseTurn enters it. A continue that comes
    // before that is ignored by ResumeAfterContinue and picked up by the test in CoCloseTurn.
    failed = PuzzleState::WaitMoves;
    RaiseFail(GameOver::TOUCHLIMIT, isMissionClears);
  } else if (grid->IsTimebombZero()) {
    TLSoundHelper::Play("timebomb_explode", false, 1);
    co_await engine::WaitSeconds(1);
    failed = PuzzleState::WaitTimebomb;
    RaiseFail(GameOver::TIMEBOMB, isMissionClears);
  }
  co_await CoCloseTurn(failed);
}

engine::Routine PuzzleCtrl::CoClearSequence() {
  if (joyAnimator) joyAnimator->SetAnimation(0, "ani_joy_clear", true);
  grid->InitBlockState();
  const BlockItem clearItem = BlockItem::COL;
  onPuzzlePrevClear.Raise();
  // The turn's totals are stored before the bonus routines run, while the score is checked after
  // them.
  scoreInfo.touchCount = totalTouchCount;
  scoreInfo.missions.assign(missions.begin(), missions.end());
  co_await CoCombeMessage(comboCount);
  co_await CoJewelBlast();
  co_await CoClearAnimation(clearItem);
  // A cleared level always reaches the first star.
  const auto& stars = currentLevel->starCondition;
  // With a first star at 1000, a final score of 800 is raised to 1000 and the progress is redrawn;
  // 1200 stays. A level without star conditions keeps its score.
  if (stars && !stars->empty() && scoreInfo.score < stars->front()) {
    scoreInfo.score = stars->front();
    if (scoreProgress) scoreProgress->SetProgress(scoreInfo);
  }
  // Won: the board stays shut.
  onPuzzleClear.Raise(scoreInfo);
}

engine::Routine PuzzleCtrl::CoCloseTurn(PuzzleState failed) {
  // Runs after a failure too, so the board is already in order if the player continues.
  co_await CoChangeBlock(false);
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  SetInitAction();
  vaildTouch = false;
  // A failure the player may continue keeps the board shut until the continue has made
  // it good; the continue may have come already, while the board reshuffled. A board
  // without a move is judged once it could be played.
  if (failed != PuzzleState::Idle && !IsFailureMadeGood(failed)) {
    EnterState(failed);
    co_return;
  }
  // Reached when nothing failed or the failure has been made good.
  FailIfNoMove();
  EnterState(PuzzleState::Idle);
}

// State and lock are written together so that they cannot disagree; setting either one elsewhere
// would break that.
void PuzzleCtrl::EnterState(PuzzleState next) {
  state_ = next;
  touchBlocker = next != PuzzleState::Idle;
}

bool PuzzleCtrl::IsFailureMadeGood(PuzzleState waiting) {
  // Each wait has its own cure: moves do not lift a bomb failure, nor the reverse. Any other state
  // returns false.
  if (waiting == PuzzleState::WaitMoves) return touchLimit > 0;
  if (waiting == PuzzleState::WaitTimebomb) return !grid->IsTimebombZero();
  return false;
}

// Does nothing unless the controller is waiting and the cause is gone. CoResume leaves the wait
// state in its first step, so a second call cannot start it twice.
void PuzzleCtrl::ResumeAfterContinue() {
  const bool waiting = state_ == PuzzleState::WaitMoves || state_ == PuzzleState::WaitTimebomb;
  if (waiting && IsFailureMadeGood(state_)) engine::StartRoutine(this, CoResume());
}

// A continued level starts with a move, or ends as one without: as after any turn.
engine::Routine PuzzleCtrl::CoResume() {
  EnterState(PuzzleState::Reshuffle);
  // Reshuffles only a board without a move; one that has a move is kept as the player left it.
  if (!grid->CheckVaild()) co_await CoChangeBlock(false);
  FailIfNoMove();
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  EnterState(PuzzleState::Idle);
}

std::vector<bool> PuzzleCtrl::MissionClears() const {
  std::vector<bool> clears(static_cast<size_t>(MissionCount()));
  for (int32_t i = 0; i < MissionCount(); ++i) {
    const PuzzleMission* m = missions[static_cast<size_t>(i)].get();
    // A mission whose slot is not assigned counts as not met.
    clears[static_cast<size_t>(i)] = m && m->count < 1;
  }
  return clears;
}

// Raises the event but leaves the state alone; the callers decide what state follows.
bool PuzzleCtrl::FailIfNoMove() {
  if (grid->CheckVaild()) return false;
  RaiseFail(GameOver::NOTOUCHBLOCK, MissionClears());
  return true;
}

void PuzzleCtrl::RaiseFail(GameOver kind, std::vector<bool> clears) {
  // Sends a fresh record holding the reason and the mission flags, not the running `scoreInfo`.
  onPuzzleFail.Raise(ScoreInfo(kind, std::move(clears)));
}

void PuzzleCtrl::SpendMove() {
  // Moves never go below zero.
  touchLimit = std::max(0, touchLimit - 1);
  // Counts the tap even when `touchLimit` was already 0, so the two do not always change together.
  ++totalTouchCount;
  onRemainCount.Raise(touchLimit);
}

}  // namespace board
