#include "src/game/duel/MatchPuzzleCtrl.h"

#include <string>

#include "engine/core/Random.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchLayout.h"
#include "src/scene/ObjectExt2.h"

namespace game {

using board::BlockGrid;
using board::BlockItem;
using board::BlockType;
using board::Coordinate;
using board::LayerType;
using board::PuzzleCtrl;
using board::TypeOf;
using foundation::Point;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

Data::LayerInfo Owner(LayerType type) { return Data::LayerInfo(static_cast<int32_t>(type)); }

}  // namespace

void MatchPuzzleCtrl::Awake() {
  Handle("TouchDownBlock", &MatchPuzzleCtrl::TouchDownBlock);
  Handle("TouchUpBlock", &MatchPuzzleCtrl::TouchUpBlock);
  Handle("TouchBlock", &MatchPuzzleCtrl::TouchBlock);
}

LayerType MatchPuzzleCtrl::LayerTypeAt(Point p) const { return PuzzleCtrl::LayerTypeOf(grid.get(), p); }

// ---- set-up ----

void MatchPuzzleCtrl::LoadLevel(std::shared_ptr<Data::LevelData> _level, MatchLevelInfo _matchLevelInfo,
                                bool _isTutorialLevel) {
  if (!PuzzleCtrl::CanLoad(_level.get(), grid.get(), "MatchPuzzleCtrl")) return;
  currentLevel = std::move(_level);
  matchLevelInfo = _matchLevelInfo;
  isTutorialLevel = _isTutorialLevel;
  InitInfo();
}

void MatchPuzzleCtrl::InitInfo() {
  // A duel dealt again (a retry) over one still running must not have the old move go on.
  PuzzleCtrl::Restart(*this, jewelBlast.get(), comboMessage.get(), shuffling.get());
  isEnded_ = false;
  isMe = true;

  currentRate = MatchInfo::GetBlockRate(matchLevelInfo);
  totalTouchCount = 0;
  hintTime = 0;
  touchBlocker = true;
  isTouchPress = false;

  grid->Init();
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) {
      std::optional<Data::DirectionInfo> direction;
      const auto index = static_cast<size_t>(Coordinate::LevelIndex(x, y));
      if (currentLevel->directionInfo && index < currentLevel->directionInfo->size())
        direction = (*currentLevel->directionInfo)[index];
      grid->CreateDirection(Point(x, y), direction);
    }
  DealOwners();
  BuildOutline();

  const Data::BlockInfo jewel(static_cast<int32_t>(BlockType::NORMAL), 0, 0,
                              static_cast<int32_t>(board::BlockColor::RANDOM));
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y) grid->CreateBlock(gameObject(), Point(x, y), jewel, currentRate, false);

  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  SetWater();
  onShareInit.Raise(GetNoneCount(), GetJamCount());

  touchLimit = MatchInfo::GetTurnCount(matchLevelInfo);
  onRemainCount.Raise(touchLimit);

  useItem = UseItem::NONE;
  engine::StartRoutine(this, CoStart());
  onTouchCount.Raise(totalTouchCount);
}

void MatchPuzzleCtrl::DealOwners() {
  const Data::LevelData& level = *currentLevel;
  // Whatever layer the level gives a board cell, a duel knows only the two sides.
  if (isTutorialLevel) {
    for (int32_t x = 0; x < Coordinate::width; ++x)
      for (int32_t y = 0; y < Coordinate::height; ++y)
        if (MatchLayout::IsBoardCell(level, x, y))
          grid->CreateLayer(Point(x, y), Owner(y >= 3 && y <= 5 ? LayerType::JAM : LayerType::NONE),
                            board::BlockSinkerDirection::NONE);
    isTutorialLevel = false;
    return;
  }
  std::vector<Point> cells;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (MatchLayout::IsBoardCell(level, x, y)) cells.emplace_back(x, y);
  const int32_t rate = MatchInfo::GetJamRate(matchLevelInfo);
  int32_t n = MatchInfo::JamCellCount(rate, static_cast<int32_t>(cells.size()));
  while (!cells.empty()) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cells.size())));
    grid->CreateLayer(cells[pick], Owner(n > 0 ? LayerType::JAM : LayerType::NONE), board::BlockSinkerDirection::NONE);
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
    --n;
  }
}

void MatchPuzzleCtrl::BuildOutline() {
  board::DashBound* outline = boundboard.get();
  if (!outline) return;
  std::vector<Point> cells;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (MatchLayout::IsBoardCell(*currentLevel, x, y)) cells.emplace_back(x, y);
  outline->RemoveMeshMasks();
  outline->transform().SetParent(&transform(), false);
  outline->blockScale = {Coordinate::sizeX, Coordinate::sizeY};
  outline->transform().SetLocalPosition(Coordinate::PuzzleToWorld(Point(0, 0)));
  outline->SetBlockPositions(cells, true);
}

engine::Routine MatchPuzzleCtrl::CoStart() {
  co_await CoChangeBlock(true);
  grid->SetBlockState();
  hintBlocksList = grid->GetHintLists();
  // A board that no recolouring gives a move cannot be played: the duel is lost.
  if (!grid->CheckVaild()) {
    co_await CoNoMoveLoss();
    co_return;
  }
  touchBlocker = false;
}

int32_t MatchPuzzleCtrl::GetNoneCount() const {
  int32_t n = 0;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (grid && grid->layers(x, y) && LayerTypeAt(Point(x, y)) == LayerType::NONE) ++n;
  return n;
}

int32_t MatchPuzzleCtrl::GetJamCount() const {
  int32_t n = 0;
  for (int32_t x = 0; x < Coordinate::width; ++x)
    for (int32_t y = 0; y < Coordinate::height; ++y)
      if (grid && grid->layers(x, y) && LayerTypeAt(Point(x, y)) == LayerType::JAM) ++n;
  return n;
}

float MatchPuzzleCtrl::PlayerShare(int32_t joyCount, int32_t mevilCount) {
  if (joyCount <= 0) return 0;
  if (mevilCount <= 0) return 1;
  return static_cast<float>(joyCount) / static_cast<float>(joyCount + mevilCount);
}

// ---- the idle hint ----

void MatchPuzzleCtrl::Update() {
  if (PuzzleCtrl::HintDue(hintTime, curtain.get()))
    PuzzleCtrl::ShowIdleHint(hintBlocksList, grid.get(), isTouchPress || touchBlocker, engine::Random::Range);
}

// ---- taps ----

namespace {
bool IsOwnedCell(LayerType layer) { return layer == LayerType::NONE || layer == LayerType::JAM; }
}  // namespace

void MatchPuzzleCtrl::TouchDownBlock(BlockHandler* b) {
  if (touchBlocker || !grid || !grid->Standing(b)) return;
  isTouchPress = true;
  grid->StopHintAnimation();
  if (useItem == UseItem::NONE && BlockGrid::IsVaildNormalTouchBlock(b->info) && IsOwnedCell(LayerTypeAt(b->point)))
    BlockGrid::SetDownColor(grid->NormalMatch(b));
}

void MatchPuzzleCtrl::TouchUpBlock(BlockHandler* b) {
  if (touchBlocker || !grid || !grid->Standing(b)) return;
  isTouchPress = false;
  if (useItem == UseItem::NONE && BlockGrid::IsVaildNormalTouchBlock(b->info) && IsOwnedCell(LayerTypeAt(b->point)))
    BlockGrid::SetUpColor(grid->NormalMatch(b));
}

void MatchPuzzleCtrl::TouchBlock(BlockHandler* b) {
  if (touchBlocker || !grid) return;
  if (!grid->Standing(b)) {
    Debugger::LogWarning("MatchPuzzleCtrl.TouchBlock : the tapped block is not on the board");
    return;
  }
  engine::StartRoutine(this, CoTouch(b, true));
}

void MatchPuzzleCtrl::TutorialTouch(Point touchPoint) {
  if (touchBlocker || !grid) return;
  if (!grid->blocks.Contains(touchPoint)) {
    Debugger::LogError("MatchPuzzleCtrl.TutorialTouch : " + touchPoint.ToString() + " is not on the board");
    return;
  }
  BlockHandler* b = grid->ExtantAt(touchPoint.x, touchPoint.y);
  if (!b) {
    Debugger::LogError("MatchPuzzleCtrl.TutorialTouch : no block at " + touchPoint.ToString());
    return;
  }
  engine::StartRoutine(this, CoTouch(b, true));
}

// ---- one move ----

engine::Routine MatchPuzzleCtrl::CoTouch(BlockHandler* tapped, bool _isMe) {
  // 1. The move begins: input closes and the move's marks start again.
  isMe = _isMe;
  vaildTouch = false;
  isSpecialMake = false;
  comboCount = 0;
  touchBlocker = true;
  const bool isUseItem = useItem != UseItem::NONE;
  const engine::Ref<BlockHandler> touchBlock(tapped);
  const Point cell = tapped->point;

  // 2. What the tap is, played by the routine of its kind.
  co_await CoDispatch(tapped, isUseItem);

  if (!vaildTouch) {
    // 3. Nothing popped: the cell shakes and the mover keeps nothing.
    engine::Object* shaken = nullptr;
    if (board::LayerHandler* layer = grid->layers[cell].get()) shaken = layer->gameObject();
    else if (BlockHandler* b = touchBlock.get()) shaken = b->gameObject();
    if (shaken) scene::ObjectExt2::ShakeRot(shaken, 0.5f, 30);
    TLSoundHelper::Play("wrong", false, 1);
  } else {
    // 4. Something popped: the looks, the count and the combo word.
    grid->SetBlockState();
    onTouchCount.Raise(totalTouchCount);
    grid->StopHintAnimation();
    co_await CoCombeMessage(comboCount);

    // 5. The rockets turn after a plain move.
    if (!isUseItem) {
      auto wait = std::make_shared<float>(0.0f);
      engine::StartRoutine(this, CoChangeColRow([wait](float seconds) { *wait = seconds; }));
      if (*wait > 0) co_await engine::WaitSeconds(*wait);
    }

    // 6. A board where no move can ever exist ends the duel.
    if (grid->IsGameOverMap()) {
      co_await CoNoMoveLoss();
      co_return;
    }

    // 7. Otherwise the board is recoloured until it offers a move; one that none gave
    // ends the duel the same way.
    co_await CoChangeBlock(false);
    grid->SetBlockState();
    hintBlocksList = grid->GetHintLists();
    grid->SetInitAction();
    if (!grid->CheckVaild()) {
      co_await CoNoMoveLoss();
      co_return;
    }
  }

  // 8. The end test and the hand-over.
  co_await CoEndTest(isUseItem);
}

engine::Routine MatchPuzzleCtrl::CoDispatch(BlockHandler* tapped, bool isUseItem) {
  const LayerType layer = LayerTypeAt(tapped->point);
  if (isUseItem) {
    onUseItem.Raise(useItem, true);
    vaildTouch = true;
    co_await CoNormalItemMatch(tapped);
  } else if (BlockGrid::IsVaildNormalTouchBlock(tapped->info) && IsOwnedCell(layer)) {
    co_await CoNormalMatch(tapped);
  } else if (TypeOf(tapped->info) == BlockType::ITEM) {
    co_await CoComposesItemMatch(tapped);
  }
}

engine::Routine MatchPuzzleCtrl::CoEndTest(bool isUseItem) {
  // 1-3. The share bar follows; a side without cells has lost at once.
  RaiseShare();
  if (GetJamCount() == 0) {
    EndDuel(true);
    co_return;
  }
  if (GetNoneCount() == 0) {
    EndDuel(false);
    co_return;
  }

  // 4. Who moves next.
  bool opponentNext = false;
  if (isMe) {
    if (!vaildTouch || isUseItem || isSpecialMake) {
      touchBlocker = false;
      vaildTouch = false;
    } else {
      onRemainCount.Raise(touchLimit);
      onTurnRibbon.Raise(false);
      opponentNext = true;
    }
  } else if (!vaildTouch) {
    touchBlocker = false;
  } else if (isSpecialMake) {
    opponentNext = true;
  } else {
    touchBlocker = false;
    vaildTouch = false;
    --touchLimit;
    if (touchLimit > 0) onTurnRibbon.Raise(true);
  }

  // 5. The last turn spent: the side holding more cells wins, a tie is lost.
  if (touchLimit <= 0) {
    EndDuel(GetJamCount() < GetNoneCount());
    onRemainCount.Raise(touchLimit);
    co_return;
  }

  // 6-7. The opponent's turn runs as a routine of its own.
  if (opponentNext) {
    const double wait = !isMe && isSpecialMake ? kOpponentWaitAfterSpecial : kOpponentWait;
    engine::StartRoutine(this, CoOpponentTurn(wait));
    co_return;
  }
  onRemainCount.Raise(touchLimit);
}

// ---- the plain group pop ----

engine::Routine MatchPuzzleCtrl::CoNormalMatch(BlockHandler* touchBlock) {
  // 1. The tapped block's group, across both sides' cells; a lone block is no move.
  const BlockList group = grid->NormalMatch(touchBlock);
  if (group.size() < 2) co_return;

  // 2. The move counts.
  vaildTouch = true;
  ++totalTouchCount;
  onRemainCount.Raise(touchLimit);
  const auto n = static_cast<int32_t>(group.size());
  comboCount += n;

  const Point cell = touchBlock->point;
  const int32_t colour = group.front()->info.blockColor;
  const auto withSide = [this, &group] {
    BlockList struck = group;
    const BlockList side = grid->MatchSide(group);
    struck.insert(struck.end(), side.begin(), side.end());
    return std::vector<engine::Ref<BlockHandler>>(struck.begin(), struck.end());
  };
  const auto clearAll = [this](const std::vector<engine::Ref<BlockHandler>>& struck) {
    for (const auto& ref : struck) ClearBlock(grid->Standing(ref.get()));
  };

  // 3. A small group is cleared where it stands.
  if (n < 5) {
    clearAll(withSide());
    co_await CoMoveBlock();
    co_return;
  }

  // 4. A big one gathers on the tapped block and becomes one item there.
  isSpecialMake = true;
  BlockItem item = BlockItem::POP;
  if (n <= 6) item = engine::Random::Range(0, 2) == 1 ? BlockItem::ROW : BlockItem::COL;
  else if (n <= 8) item = BlockItem::BOMB;
  CountSpecial(item);
  PuzzleCtrl::Gather(group, touchBlock, 1, nullptr);
  const auto struck = withSide();
  co_await engine::WaitSeconds(0.4);
  clearAll(struck);
  TLSoundHelper::Play("rainbowshow", false, 1);
  grid->CreateBlock(gameObject(), cell,
                    Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(item), 0, colour),
                    currentRate, false);
  if (BlockHandler* made = grid->ExtantAt(cell.x, cell.y)) made->action = board::BlockAction::NONACTION;
  co_await CoMoveBlock();
}

void MatchPuzzleCtrl::ClearBlock(BlockHandler* block) {
  if (!block) return;
  CrushAnimation(block);
  DestoryBlock(block);
}

}  // namespace game
