// The upkeep after every move of a duel: blocks fall (or rise) into emptied cells and new
// ones enter from outside the board, the board is recoloured when no move is left, every
// rocket turns after a plain move, and a combo word greets a big move. Owners are not
// touched here: refilled and recoloured cells keep theirs.
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/tween/TweenFactories.h"
#include "src/board/core/BlockKind.h"
#include "src/board/core/Coordinate.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchPuzzleCtrl.h"
#include "src/scene/LocaleManager.h"

namespace game {

namespace tw = engine::tween;
using board::BlockItem;
using board::BlockType;
using board::Coordinate;
using board::DirectionType;
using board::MoveDirectionType;
using foundation::Point;
using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

// The slides one refill started and how many have reported their arrival. A view
// destroyed on its way never reports, so it counts as arrived.
struct Arrivals {
  int32_t started = 0;
  int32_t arrived = 0;
  std::vector<engine::Ref<board::BlockHandler>> moving;

  bool AllIn() const {
    if (arrived >= started) return true;
    for (const auto& ref : moving)
      if (const board::BlockHandler* b = ref.get(); b && b->moveType != MoveDirectionType::NONE) return false;
    return true;
  }
};

void Slide(board::BlockHandler* b, MoveDirectionType type, const std::shared_ptr<Arrivals>& arrivals) {
  std::weak_ptr<Arrivals> weak = arrivals;
  const auto arrived = [weak] {
    if (auto a = weak.lock()) ++a->arrived;
  };
  if (arrivals) {
    ++arrivals->started;
    arrivals->moving.emplace_back(b);
  }
  // A view that refuses the slide (an inactive one) will not report.
  if (!engine::StartRoutine(b, b->CoStartMove(type, arrived)) && arrivals) ++arrivals->arrived;
}

constexpr double kRotateTime = 0.05;
constexpr int kTimedRecolours = 15;

}  // namespace

// ---- fall and refill ----

engine::Routine MatchPuzzleCtrl::CoMoveBlock() {
  grid->SetMoveBlockPoint();
  for (int32_t x = 0; x < grid->rows; ++x)
    for (int32_t y = 0; y < grid->cols; ++y) {
      BlockHandler* b = grid->blocks.At(x, y).get();
      if (!b || b->point == b->movePoint) continue;
      Slide(b, b->movePoint.y > b->point.y ? MoveDirectionType::UP : MoveDirectionType::DOWN, nullptr);
      grid->SetBlock(b);
    }
  co_await CoMoveRemainBlock();
}

engine::Routine MatchPuzzleCtrl::CoMoveRemainBlock() {
  auto arrivals = std::make_shared<Arrivals>();
  const Data::BlockInfo jewel(static_cast<int32_t>(BlockType::NORMAL), 0, 0,
                              static_cast<int32_t>(board::BlockColor::RANDOM));
  const auto enter = [&](int32_t x, int32_t y, int32_t startRow, MoveDirectionType type) {
    grid->CreateBlock(gameObject(), Point(x, y), jewel, currentRate, false);
    BlockHandler* b = grid->ExtantAt(x, y);
    if (!b) return;
    b->action = board::BlockAction::NONACTION;
    engine::Vec3 at = Coordinate::PuzzleToWorld(Point(x, startRow));
    at.z -= 0.5f;
    b->transform().SetLocalPosition(at);
    Slide(b, type, arrivals);
  };
  const auto empty = [this](int32_t x, int32_t y, DirectionType dir) {
    return grid->layers.At(x, y) && !grid->ExtantAt(x, y) && grid->directions.At(x, y) == dir;
  };
  for (int32_t x = 0; x < grid->rows; ++x) {
    // From above, the lowest new block starting lowest; from below, the highest highest.
    int32_t k = 0;
    for (int32_t y = 0; y < grid->cols; ++y)
      if (empty(x, y, DirectionType::DOWN)) enter(x, y, 10 + k++, MoveDirectionType::DOWN);
    k = 0;
    for (int32_t y = grid->cols - 1; y >= 0; --y)
      if (empty(x, y, DirectionType::UP)) enter(x, y, -2 - k++, MoveDirectionType::UP);
  }
  const Arrivals* a = arrivals.get();
  engine::WaitUntil allIn([a] { return a->AllIn(); });
  co_await allIn;
}

// ---- recolouring ----

bool MatchPuzzleCtrl::RecolourUntilMove() {
  if (grid->CheckVaild()) return true;
  if (!grid->CanResetBlockMakeMove()) {
    Debugger::LogError("MatchPuzzleCtrl.CoChangeBlock : no recolouring can give this board a move");
    return false;
  }
  for (int32_t i = 0; i < kMaxRecolours; ++i) {
    grid->ResetBlock();
    if (grid->CheckVaild()) return true;
  }
  Debugger::LogError("MatchPuzzleCtrl.CoChangeBlock : no move after " + std::to_string(kMaxRecolours) + " recolourings");
  return false;
}

engine::Routine MatchPuzzleCtrl::CoChangeBlock(bool isStart) {
  if (grid->CheckVaild()) co_return;
  if (!isStart) {
    engine::StartRoutine(this, CoShufflingMessage());
    for (int i = 0; i < kTimedRecolours; ++i) {
      grid->ResetBlock();
      co_await engine::WaitSeconds(0.1);
    }
  }
  // Whether a move came is for the caller to judge.
  RecolourUntilMove();
}

engine::Routine MatchPuzzleCtrl::CoShufflingMessage() {
  TLSoundHelper::Play("shuffler", false, 1);
  co_await board::PuzzleCtrl::CoBannerPop(shuffling, {});
}

// ---- rockets and the combo word ----

engine::Routine MatchPuzzleCtrl::CoChangeColRow(DurationCallback returnTime) {
  const BlockList turned = grid->ChangeColRow();
  for (BlockHandler* b : turned) {
    const bool nowCol = b->info.detailType == static_cast<int32_t>(BlockItem::COL);
    tw::DOLocalRotate(b->gameObject(), {0, 0, nowCol ? -90.0f : 90.0f}, kRotateTime).From();
  }
  returnTime(turned.empty() ? 0.0f : static_cast<float>(kRotateTime));
  co_await engine::WaitSeconds(kRotateTime);
}

std::string MatchPuzzleCtrl::ComboSprite(int32_t combo) {
  if (combo >= 50) return "img_brilliant";
  if (combo >= 30) return "img_awesome";
  if (combo >= 20) return "img_great";
  if (combo >= 10) return "img_nice";
  return "";
}

engine::Routine MatchPuzzleCtrl::CoCombeMessage(int32_t combo) {
  const std::string picture = ComboSprite(combo);
  if (picture.empty()) co_return;
  // The voices speak English only.
  if (engine::Prefs::GetString("SET_LANGUAGE", "EN") == "EN") TLSoundHelper::Play(picture.substr(4), false, 1);
  engine::Ref<engine::Object> banner;
  if (engine::SpriteRenderer* word = comboMessage.get()) {
    scene::LocaleManager::SetLocaleSprite(word, picture);
    banner = word->gameObject();
  }
  onComboWord.Raise(picture);
  co_await board::PuzzleCtrl::CoBannerPop(banner, {});
}

// ---- water ----

bool MatchPuzzleCtrl::LevelHasWater() const {
  const Data::LevelData& level = *currentLevel;
  if (level.directionInfo)
    for (const Data::DirectionInfo& d : *level.directionInfo)
      if (static_cast<DirectionType>(d.directionType) == DirectionType::UP) return true;
  if (level.blockInfo)
    for (const Data::BlockInfo& b : *level.blockInfo)
      if (board::TypeOf(b) == BlockType::WATER) return true;
  return false;
}

void MatchPuzzleCtrl::SetWater() {
  engine::Object* surface = water.get();
  if (!surface) return;
  if (!currentLevel || !LevelHasWater()) {
    surface->SetActive(false);
    return;
  }
  // The surface rests above the highest rising row of the first column, or one row below
  // the board when the bottom does not rise.
  int32_t line = -1;
  if (grid->directions.At(0, 0) == DirectionType::UP)
    for (int32_t y = grid->cols - 1; y >= 0 && line < 0; --y)
      if (grid->directions.At(0, y) == DirectionType::UP) line = y;
  const engine::Vec3 offset{0, 0.4f, -20};
  surface->SetActive(true);
  tw::KillTarget(surface);
  surface->transform().SetLocalPosition(Coordinate::PuzzleToWorld(Point(4, -1)) + offset);
  tw::DOLocalMove(surface, Coordinate::PuzzleToWorld(Point(4, line)) + offset, 0.5);
}

}  // namespace game
