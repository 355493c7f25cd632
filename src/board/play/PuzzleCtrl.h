#pragma once
// The controller of one single-player level: builds the board from the level record,
// runs the level start and one turn per valid tap (clear, score, items, fall and refill,
// the obstacles' turn, then the clear and failure tests), and reports through seven events.
// One state value (`PuzzleState`, changed only by EnterState) says what the controller is
// doing; `touchBlocker`, the lock the play scene reads, is set in every state but Idle, so
// a turn, a reshuffle or a failure waiting for its continue takes no tap.
//
// The daily duel's controller (game::MatchPuzzleCtrl) plays on the same board with rules
// of its own; the steps both take are the static ones under "shared with the daily duel".
//
// The methods are spread over several files by responsibility: PuzzleCtrl.cpp (level
// start, taps, the turn, the shared steps of loading, restarting, the idle hint and the
// layer lookup), PuzzleCtrlMatch.cpp (group clear, hit rules, scoring, the crush effects
// of jewels, items and armed items),
// PuzzleCtrlFall.cpp (fall, refill, spawns, water), PuzzleCtrlItems.cpp (special items),
// PuzzleCtrlEnd.cpp (reshuffles, the end-of-level bonus, in-level items and continues)
// and PuzzleCtrlObstacles.cpp (the obstacles' turn).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/model/BlockGrid.h"
#include "src/board/outline/DashBound.h"
#include "src/board/play/PuzzleMission.h"
#include "src/board/play/PuzzleProgress.h"
#include "src/board/play/ScoreInfo.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/toolkit/Point.h"

namespace Data {
class GameData;
}

namespace board {

// What the controller is doing, and so whether it takes taps: only Idle does.
enum class PuzzleState : int32_t {
  Loading,       // from LoadLevel to the end of the level start
  Idle,          // taking taps and item buttons
  Turn,          // one tap's turn, up to its closing step
  Reshuffle,     // the shuffle item, or the reshuffle after a continue
  WaitMoves,     // failed by running out of moves: shut until a continue gives moves
  WaitTimebomb,  // failed by a time bomb at zero: shut until a continue gives it lives
  Won,           // cleared: shut for good
};

class PuzzleCtrl : public engine::Component {
 public:
  static constexpr int32_t kMissionSlots = 4;
  using DurationCallback = std::function<void(float)>;

  foundation::AtomicEvent<> onPuzzlePrevClear;
  foundation::AtomicEvent<const ScoreInfo&> onPuzzleClear;
  foundation::AtomicEvent<const ScoreInfo&> onPuzzleFail;
  foundation::AtomicEvent<int32_t> onRemainCount;
  foundation::AtomicEvent<UseItem, bool> onUseItem;
  foundation::AtomicEvent<int32_t> onTouchCount;
  // The chosen boosters (BOOSTER_COLROW, BOOSTER_BOMB, BOOSTER_POP) that found no jewel to
  // turn at level start, so the play scene can give them back; raised only when any.
  foundation::AtomicEvent<const std::vector<UseItem>&> onBoostersNotPlaced;

  engine::Ref<engine::SkeletonAnimation> joyAnimator;
  std::array<engine::Ref<PuzzleMission>, kMissionSlots> missions;
  engine::Ref<PuzzleProgress> scoreProgress;
  engine::Ref<BlockGrid> grid;
  engine::Ref<engine::Object> water;
  engine::Ref<engine::ParticleEmitter> waterParticle;
  engine::Ref<engine::Object> jewelBlast;
  engine::Ref<engine::ParticleEmitter> blastParticle;
  engine::Ref<engine::SpriteRenderer> comboMessage;
  engine::Ref<engine::Object> shuffling;
  engine::Ref<DashBound> boundboard;
  engine::Ref<engine::Object> remainCountObj;
  engine::Ref<engine::Object> curtain;

  // The input lock the play scene reads: set in every state but Idle. Only EnterState
  // writes it.
  bool touchBlocker = false;
  int32_t iceCount = 1;
  int32_t touchLimit = 0;
  int32_t totalTouchCount = 0;
  int32_t comboCount = 0;
  std::vector<int32_t> currentRate;
  bool isTouchPress = false;
  bool vaildTouch = false;
  bool isChangeWater = false;
  std::array<bool, 3> useBoosters{};
  int32_t crownLevel = 0;
  UseItem useItem = UseItem::NONE;
  ScoreInfo scoreInfo;
  std::shared_ptr<Data::LevelData> currentLevel;
  std::vector<int32_t> spawnIntervals;
  float hintTime = 0;
  bool isReadyRibbonPopupClose = false;
  std::vector<BlockList> hintBlocksList;

  void Awake() override;
  void Update() override;

  // ---- level start and taps ----
  void LoadLevel(std::shared_ptr<Data::LevelData> level, int32_t crownLevel, std::array<bool, 3> useBoosters);
  void SetCloseReadyRibbon() { isReadyRibbonPopupClose = true; }
  void TouchDownBlock(BlockHandler* touchBlock);
  void TouchUpBlock(BlockHandler* touchBlock);
  void TouchBlock(BlockHandler* touchBlock);
  void TutorialTouch(Point touchPoint);
  const std::array<engine::Ref<PuzzleMission>, kMissionSlots>& GetMissions() const { return missions; }
  // The mission slots in use: one per mission of the level.
  int32_t MissionCount() const;
  PuzzleState State() const { return state_; }

  // ---- group clear, hits, scoring ----
  engine::Routine CoNormalMatch(BlockHandler* touchBlock);
  void DestoryBlock(BlockHandler* destroyBlock, bool isItemCrash);
  void DestoryLayer(Point point, const Data::BlockInfo& info);
  static bool IsBubbleDestroy(const Data::BlockInfo& info);
  void CrushAnimation(BlockHandler* crushBlock);
  void CrushItemAnimation(UseItem item, engine::Vec3 position);
  void CrushAnimation(LayerHandler* crushLayer);
  void SetInitAction();
  engine::Routine CoCombeMessage(int32_t combo);
  static int32_t GroupScore(int32_t n) { return 15 * n * (n + 1) - 30; }

  // ---- fall, refill, spawns, water ----
  engine::Routine CoMoveBlock();
  engine::Routine CoMoveRemainBlock();
  static BlockList GetSpawnValidMoveList(const BlockList& moveList, const Data::SpawnInfo& spawnInfo);
  bool BreakSinker();
  BlockSinkerDirection GetSinkerArrow() const;
  void SetWater(bool isStart);
  engine::Routine CoSetWater(bool isStart);
  void SetDirection(DirectionType direction, int32_t count);
  // Counts the falls of one pass against their landings.
  struct MoveTally;
  // The row just above the water surface (the highest rising row of column 0): 0 when
  // row 0 does not rise, 9 when the board is under water.
  int32_t WaterLine() const;

  // ---- special items, reshuffles, level end, continues ----
  bool IsVaildItem(BlockHandler* touchBlock);
  engine::Routine CoNormalItemMatch(BlockHandler* touchBlock);
  engine::Routine CoComposesItemMatch(BlockHandler* touchBlock);
  engine::Routine CoComposesCombination(BlockHandler* touchBlock);
  engine::Routine SetItemComposes(BlockHandler* touchBlock);
  engine::Routine CoItemMatchCrash(BlockList matchBlocks);
  engine::Routine CoDelayItemMatchCrash(BlockHandler* matchBlock, float delay);
  // The steps of one blast: the marks that make its hit list, the strikes, the patterns.
  std::vector<engine::Ref<BlockHandler>> MarkBlast(const std::vector<engine::Ref<BlockHandler>>& entries);
  void StrikeHit(BlockHandler* hit);
  void StartDelayedHit(const engine::Ref<BlockHandler>& hit, float delay);
  static bool IsRocketBlast(BlockItem kind, UseItem armed);
  // When a rocket's sweep reaches `hit`; none for a hit off its lines.
  static std::optional<float> RocketHitDelay(BlockItem kind, UseItem armed, Point item, Point hit);
  engine::Routine CoCubeBlast(std::vector<engine::Ref<BlockHandler>> hits, engine::Ref<BlockHandler> item, bool armed,
                              engine::Vec3 position);
  engine::Routine CoBigCubeBlast(std::vector<engine::Ref<BlockHandler>> hits, engine::Ref<BlockHandler> item,
                                 Point itemCell);
  engine::Routine CoDelayExtendBlock(BlockHandler* extendBlock, BlockItem item);
  // Points of one item blast of `n` entries (the item and vanished entries counted).
  static int32_t ItemScore(int32_t n) { return n <= 2 ? 60 : GroupScore(n); }
  BlockList GetVaildChangeBlock();
  engine::Routine CoChangeCrownBlock();
  engine::Routine CoChangeBoostersBlock();
  engine::Routine CoChangeBlock(bool isStart);
  engine::Routine CoShufflingMessage();
  engine::Routine CoJewelBlast();
  engine::Routine CoItemChangeBlock();
  engine::Routine CoClearAnimation(BlockItem item);
  engine::Routine CoDelayClearChangeBlock(BlockHandler* changeBlock);
  bool UseItemDrill();
  bool UseItemCol();
  bool UseItemRow();
  bool UseItemPop();
  bool UseItemShuffle();
  void OnCompleteJoyAnimator(const std::string& state, int32_t trackIndex, int32_t loopCount);
  void AddMove();
  void AddTimebomb();
  void SetPlayerMove(int32_t count);
  void MinusPlayerMove();

  // ---- shared with the daily duel ----
  // Whether a level may be loaded: one is given (asserted) to a controller with a board;
  // a missing board is logged under `who`.
  static bool CanLoad(const Data::LevelData* level, const BlockGrid* board, const std::string& who);
  // The start of a level dealt again over one still running: the controller's routines
  // stop, so the old turn does not go on, and the banners it may have left open close.
  static void Restart(engine::Component& ctrl, engine::Object* blast, engine::SpriteRenderer* combo,
                      engine::Object* shuffle);
  // The idle hint's clock, run each frame: true once it has passed 5 s, and it starts
  // again; it stands still while `shade` (the curtain) shows.
  static bool HintDue(float& clock, const engine::Object* shade);
  // The idle hint on `board`: one of `groups`, `pick` choosing its index (at random below
  // the count), unless `held` (a finger down or input shut). The group shown, or none.
  static const BlockList* ShowIdleHint(const std::vector<BlockList>& groups, BlockGrid* board, bool held,
                                       int (*pick)(int, int));
  // The layer kind at `p`; EMPTY off the board and where no layer is.
  static LayerType LayerTypeOf(const BlockGrid* board, Point p);
  // The crush effect of a jewel or an item block, shown at `at` (in front of the board);
  // false, showing nothing, for a block of another kind.
  static bool JewelOrItemCrash(const BlockHandler& block, engine::Vec3 at);
  // The effect of an armed item fired at `position` (in the world) on a board whose origin
  // stands at `boardOrigin`: the drill's strike, or the sweep of a rocket along its line.
  static void ArmedItemCrash(UseItem armed, engine::Vec3 position, engine::Vec3 boardOrigin);
  // The gather of blocks onto one of them before they become one: each rises `lift`
  // toward the camera and flies to `onto` in 0.4 s; each but `keep` is marked as on its
  // way out.
  static void Gather(const BlockList& blocks, const BlockHandler* onto, float lift, const BlockHandler* keep);
  // The show of a banner (shuffle, praise, bonus): springs open, holds, squashes and
  // closes, 1.5 s in all; `particle` plays as it opens.
  static engine::Routine CoBannerPop(engine::Ref<engine::Object> banner, engine::Ref<engine::ParticleEmitter> particle);

  // ---- obstacles' turn ----
  void SetIce();
  void SetTimebomb();
  engine::Routine CoChameleon(DurationCallback report);
  engine::Routine CoChangeColRow(DurationCallback report);
  engine::Routine CoChangeTrapLayer(DurationCallback report);
  engine::Routine CoChangeDustLayer(DurationCallback report);
  engine::Routine CoChangeDustAnimation(LayerHandler* dust, LayerHandler* normalLayer);
  engine::Routine CoChangeMirror(DurationCallback report);
  engine::Routine CoChangeCobra(DurationCallback report);
  engine::Routine CoChangeCobraAnimation(BlockHandler* cobra, BlockHandler* normalBlock);

 private:
  void InitInfo();
  void BuildBoard();
  engine::Routine CoStart();
  // The turn of one tap, in its steps.
  engine::Routine CoTouch(BlockHandler* touchBlock);
  engine::Routine CoDispatchTap(BlockHandler* touchBlock, bool isUseItem);
  void RefuseTap(BlockHandler* touchBlock, Point cell);
  engine::Routine CoObstacleTurn();
  engine::Routine CoEndTests(std::vector<bool> isMissionClears);
  engine::Routine CoClearSequence();
  engine::Routine CoCloseTurn(PuzzleState failed);
  // The one place the controller's state changes.
  void EnterState(PuzzleState next);
  // Whether the continue has made good what shut the board (a wait state).
  bool IsFailureMadeGood(PuzzleState waiting);
  void ResumeAfterContinue();
  engine::Routine CoResume();
  // One flag per mission of the level: its count has reached zero.
  std::vector<bool> MissionClears() const;
  void RaiseFail(GameOver kind, std::vector<bool> clears);
  // A board that no reshuffle gave a move ends the level; true when it did.
  bool FailIfNoMove();
  void SpendMove();
  void MissionCountBlock(BlockHandler* block, engine::Vec3 offset);
  // The item a group of `n` makes, counted in the game record.
  static BlockItem ItemForGroup(int32_t n);
  // The hits of a group clear on the group and its side, in order.
  void DestroyPass(const std::vector<engine::Ref<BlockHandler>>& struck, BlockColor colour);
  // The steps of one hit on a block. HitByKind is false when the hit ends without its
  // last step (a brooch).
  bool HitByKind(BlockHandler* block, const Data::BlockInfo& copy);
  void LifeHit(BlockHandler* block, const Data::BlockInfo& copy);
  void RemakeBlock(BlockHandler* block);
  void CountAndRemove(BlockHandler* block);
  void BreakMagicpot(BlockHandler* pot);
  void HitOwningCrystal(Point neighbour);
  // The reshuffle a play turn shows: the banner and 15 reshuffles 0.1 s apart.
  engine::Routine CoTimedReshuffle();
  // Reshuffles within the frame until a move exists or none can.
  void ReshuffleUntilMove();
  void RemoveCrystal(Point at);
  // The new jewels of one refill, in the order they were made, and by the side they
  // entered from.
  struct NewJewels {
    BlockList all, fromTop, fromBottom;
  };
  const std::vector<Data::SpawnInfo>& SpawnRules() const;
  // A block that stops a fall (a fixed blocker, or any block in a cage) ends a column's
  // open run.
  bool StopsRefill(int32_t x, int32_t y) const;
  void EnterColumn(int32_t c, const std::shared_ptr<MoveTally>& tally, NewJewels& jewels);
  void ApplySpawnRule(size_t i, NewJewels& jewels);
  // The mission that limits a sinker rule; none (reported once) when the level has none.
  const PuzzleMission* SinkerRuleMission(size_t i, const Data::SpawnInfo& rule);
  LayerType LayerTypeAt(Point p) const;
  bool LevelHasWater() const;
  engine::Vec3 WaterPosition() const;
  const std::vector<Data::MissionInfo>& LevelMissions() const;
  static std::shared_ptr<Data::GameData> GameRecord();
  static void SaveGameRecord();

  std::vector<bool> loggedSinkerRules_;  // per spawn rule: the missing mission was reported
  PuzzleState state_ = PuzzleState::Loading;
};

}  // namespace board
