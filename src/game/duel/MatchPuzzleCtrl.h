#pragma once
// The controller of one daily duel: a territory game on a single-player level's board
// between the player and a computer opponent. Every board cell belongs to one side (its
// layer: NONE the player's, JAM the opponent's); a pop claims its cells for the side that
// moved; after a number of turns the side holding more cells wins. It uses the puzzle's
// board model, block views, effects and geometry as they are, and the puzzle controller's
// shared steps (board::PuzzleCtrl's statics: the load guard, the restart, the idle hint,
// the layer lookup, the gather of a merge, the banner show, the crush effects of jewels,
// items and armed items); the rules of its taps, items, fall and refill are its own,
// without scores or missions.
//
// Everything runs on the main thread as routines stepped once per frame, one move at a
// time: `touchBlocker` closes input from the start of every move to its hand-over, during
// the opponent's wait and move, during the shuffle, and for good once the duel has ended.
//
// The methods are spread over files by responsibility: MatchPuzzleCtrl.cpp (set-up,
// taps, the move and the hand-over), MatchPuzzleCtrlOpponent.cpp (the opponent's choice,
// ownership and the end of the duel), MatchPuzzleCtrlItems.cpp (items, merges and the
// in-level items) and MatchPuzzleCtrlFall.cpp (fall, refill, recolouring, rockets' turn
// and the combo word).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/model/BlockGrid.h"
#include "src/board/outline/DashBound.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/toolkit/Point.h"
#include "src/game/duel/MatchInfo.h"

namespace game {

class MatchPuzzleCtrl : public engine::Component {
 public:
  using BlockHandler = board::BlockHandler;
  using BlockList = board::BlockList;
  using UseItem = board::UseItem;
  using DurationCallback = std::function<void(float)>;

  // Seconds the opponent waits before it shows its choice (after its own special item),
  // and how long its finger shows before it moves.
  static constexpr double kOpponentWait = 2.5;
  static constexpr double kOpponentWaitAfterSpecial = 0.1;
  static constexpr double kFingerTime = 0.8;
  // Recolouring passes that may run at once before a board counts as one without a move.
  static constexpr int32_t kMaxRecolours = 1000;

  // ---- events the duel scene listens to ----
  foundation::AtomicEvent<> onPuzzleClear;  // the player has won
  foundation::AtomicEvent<> onPuzzleFail;   // the player has lost
  foundation::AtomicEvent<int32_t> onRemainCount;
  foundation::AtomicEvent<UseItem, bool> onUseItem;
  foundation::AtomicEvent<int32_t> onTouchCount;
  // The turn ribbon to show: true the player's, false the opponent's.
  foundation::AtomicEvent<bool> onTurnRibbon;
  // The share bar's counts (player's cells, opponent's cells): at set-up, then at every
  // change of owner and every end test.
  foundation::AtomicEvent<int32_t, int32_t> onShareInit;
  foundation::AtomicEvent<int32_t, int32_t> onShareProgress;
  // The opponent's finger shows on this cell (its move follows kFingerTime later).
  foundation::AtomicEvent<foundation::Point> onOpponentFinger;
  // A combo word is shown: its sprite name ("img_nice" and the like).
  foundation::AtomicEvent<const std::string&> onComboWord;

  // ---- views (set by the builder) ----
  engine::Ref<board::BlockGrid> grid;
  engine::Ref<engine::Object> water;
  engine::Ref<engine::ParticleEmitter> waterParticle;
  engine::Ref<engine::Object> jewelBlast;
  engine::Ref<engine::SpriteRenderer> comboMessage;
  engine::Ref<engine::Object> shuffling;
  engine::Ref<board::DashBound> boundboard;
  // While shown, the idle hint's clock stands still.
  engine::Ref<engine::Object> curtain;

  // ---- set-up state ----
  std::shared_ptr<Data::LevelData> currentLevel;
  MatchLevelInfo matchLevelInfo = MatchLevelInfo::EASY;
  bool isTutorialLevel = false;
  std::array<int32_t, 6> currentRate{};
  int32_t touchLimit = 0;       // turns left
  int32_t totalTouchCount = 0;  // plain group pops so far
  UseItem useItem = UseItem::NONE;
  std::vector<BlockList> hintBlocksList;
  bool touchBlocker = true;
  float hintTime = 0;
  bool isTouchPress = false;

  // ---- the move in progress ----
  bool isMe = true;  // the side whose move is being resolved
  bool vaildTouch = false;
  bool isSpecialMake = false;
  int32_t comboCount = 0;

  void Awake() override;
  void Update() override;

  // ---- set-up (MatchPuzzleCtrl.cpp) ----
  // Deals a new duel on the layout level's board and starts the opening; input opens
  // once the opening recolouring has given the board a move.
  void LoadLevel(std::shared_ptr<Data::LevelData> _level, MatchLevelInfo _matchLevelInfo, bool _isTutorialLevel);
  int32_t GetNoneCount() const;
  int32_t GetJamCount() const;
  // The player's share of the board's cells, 0 to 1; 0 on a board without cells.
  static float PlayerShare(int32_t joyCount, int32_t mevilCount);
  // The duel is over (won or lost); input stays closed until the next LoadLevel.
  bool IsEnded() const { return isEnded_; }

  // ---- taps and the move ----
  void TouchDownBlock(BlockHandler* touchBlock);
  void TouchUpBlock(BlockHandler* touchBlock);
  void TouchBlock(BlockHandler* touchBlock);
  void TutorialTouch(foundation::Point touchPoint);
  // One move of either side.
  engine::Routine CoTouch(BlockHandler* touchBlock, bool _isMe);
  engine::Routine CoNormalMatch(BlockHandler* touchBlock);

  // ---- the opponent, ownership, the end (MatchPuzzleCtrlOpponent.cpp) ----
  // The opponent's block from the hint list; none when the list holds no group.
  BlockHandler* GetOpponentTouchBlock();
  // The opponent's turn: waits `wait` seconds, shows its finger on its choice, waits the
  // finger's time and starts its move.
  engine::Routine CoOpponentTurn(double wait);
  // Destroys a block of the move with the change of owner of its cell.
  void DestoryBlock(BlockHandler* destroyBlock);
  void DestoryLayer(foundation::Point point);
  void CrushAnimation(BlockHandler* crushBlock);

  // ---- items (MatchPuzzleCtrlItems.cpp) ----
  engine::Routine CoComposesItemMatch(BlockHandler* touchBlock);
  engine::Routine SetItemComposes(BlockHandler* touchBlock);
  engine::Routine CoNormalItemMatch(BlockHandler* touchBlock);
  engine::Routine CoItemMatchCrash(BlockList matchBlocks);
  engine::Routine CoDelayItemMatchCrash(BlockHandler* matchBlock, float delay);
  engine::Routine CoDelayExtendBlock(BlockHandler* extendBlock, board::BlockItem item);
  void CrushItemAnimation(engine::Vec3 position);
  // Toggle arming: any armed item is disarmed, otherwise this one is armed. Returns
  // whether this item is now armed. Refused (nothing changes) while input is closed.
  bool UseItemDrill();
  bool UseItemCol();
  bool UseItemRow();
  bool UseItemPop();
  // The shuffle acts at once; false (and nothing used) while input is closed.
  bool UseItemShuffle();

  // ---- fall, refill, recolouring (MatchPuzzleCtrlFall.cpp) ----
  engine::Routine CoMoveBlock();
  engine::Routine CoMoveRemainBlock();
  engine::Routine CoChangeBlock(bool isStart);
  engine::Routine CoShufflingMessage();
  engine::Routine CoChangeColRow(DurationCallback returnTime);
  engine::Routine CoCombeMessage(int32_t combo);
  // The combo word's sprite for a move that popped `combo`; empty below 10.
  static std::string ComboSprite(int32_t combo);
  // Shows the water surface on a layout with rising cells or a water block.
  void SetWater();

 private:
  void InitInfo();
  void DealOwners();
  void BuildOutline();
  engine::Routine CoStart();
  engine::Routine CoDispatch(BlockHandler* touchBlock, bool isUseItem);
  engine::Routine CoEndTest(bool isUseItem);
  engine::Routine CoItemShuffle();
  engine::Routine CoCubeBlast(std::vector<engine::Ref<BlockHandler>> targets, engine::Ref<BlockHandler> item,
                              bool armed, engine::Vec3 origin);
  engine::Routine CoBigCubeBlast(std::vector<engine::Ref<BlockHandler>> targets, engine::Ref<BlockHandler> item,
                                 foundation::Point itemCell);
  // The blast targets of a fired item: an extend item hit by another item pops its colour.
  BlockList ItemTargets(BlockHandler* item);
  void ClearBlock(BlockHandler* block);
  bool Arm(UseItem item);
  // Recolours at once until a move exists; false when none came within the bound.
  bool RecolourUntilMove();
  // The end of a board without a move: lost after 1 s.
  engine::Routine CoNoMoveLoss();
  void EndDuel(bool won);
  void RaiseShare();
  board::LayerType LayerTypeAt(foundation::Point p) const;
  bool LevelHasWater() const;
  static void CountSpecial(board::BlockItem item);
  static void CountShuffle();

  bool isEnded_ = false;
};

}  // namespace game
