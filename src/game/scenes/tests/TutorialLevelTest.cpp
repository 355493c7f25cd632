// Every tutorial step of a shipped level against the board it is shown on: the steps are
// played the way the overlay lets a player play them (the highlighted cell tapped, the
// item armed), and what each step's text names must stand on the cells it points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/LevelData.h"
#include "src/foundation/data/Root.h"
#include "src/game/scenes/TutorialInfo.h"
#include "src/game/scenes/TutorialMaster.h"

namespace game {
namespace {

using board::BlockBlocker;
using board::BlockGrid;
using board::BlockHandler;
using board::BlockItem;
using board::BlockSinker;
using board::BlockType;
using board::LayerType;
using foundation::Point;
using Tutorial = TutorialInfo::Tutorial;

struct CellOrder {
  bool operator()(Point a, Point b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};
using CellSet = std::set<Point, CellOrder>;
using Kind = TutorialInfo::TutorialType;

int ShippedLevelCount() {
  const std::string folder = std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER/";
  int n = 0;
  while (std::filesystem::is_regular_file(folder + std::to_string(n) + ".txt")) ++n;
  return n;
}

// One play of a level, its steps shown as the play scene shows them.
class Play {
 public:
  explicit Play(int num) : app_(std::make_unique<engine::test::TestApp>()) {
    board::ViewTemplates::Register();
    board::OutlineTemplates::Register();
    board::EffectTemplates::Register();
    auto root = std::make_shared<Data::Root>();
    root->gamedata->key = "gamedata";
    foundation::DataContainer<Data::Root>::SetStaticInstance(root);
    ctrl = board::PuzzleCtrlBuilder::Build();
    const auto text = engine::Resources::LoadText("levels/MASTER/" + std::to_string(num - 1) + ".txt");
    level = std::make_shared<Data::LevelData>();
    Data::from_json(foundation::Json::parse(*text), *level);
    level->key = "levelData.tutorial";
    ctrl->LoadLevel(level, 0, {false, false, false});
    ctrl->SetCloseReadyRibbon();
    ready = Settle();
  }
  ~Play() {
    ctrl = nullptr;
    app_.reset();
    foundation::DataContainer<Data::Root>::ResetForTesting();
  }

  bool Settle() { return app_->RunUntil([this] { return !ctrl->touchBlocker; }, 30); }
  BlockGrid& grid() const { return *ctrl->grid; }
  BlockHandler* At(Point p) const {
    BlockHandler* b = grid().blocks(p.x, p.y).get();
    return BlockGrid::IsExtantBlock(b) ? b : nullptr;
  }
  bool Is(Point p, BlockType type, int detail = -1) const {
    const BlockHandler* b = At(p);
    return b && b->info.blockType == static_cast<int32_t>(type) && (detail < 0 || b->info.detailType == detail);
  }
  int Layer(Point p) const {
    const board::LayerHandler* l = grid().layers(p.x, p.y).get();
    return l ? l->info.layerType : static_cast<int32_t>(LayerType::EMPTY);
  }
  CellSet Group(Point p) const {
    CellSet out;
    if (BlockHandler* b = At(p))
      for (const BlockHandler* m : grid().GetNormalMatchBlock(b)) out.insert(m->point);
    return out;
  }

  // What the play scene highlights for a step that names kinds rather than cells.
  std::vector<Point> Targets(const Tutorial& t) const {
    std::vector<Point> out;
    for (const auto& kind : t.Blocks())
      for (const Point& p : grid().GetBlockTypePoints(kind)) out.push_back(p);
    for (const auto& kind : t.Layers())
      for (const Point& p : grid().GetLayerTypePoints(kind)) out.push_back(p);
    return out;
  }

  // What the player's tap on the overlay does: the tapped cell is played, an item step
  // arms its item (or shuffles at once).
  void Act(const Tutorial& t, const std::vector<Point>& targets, size_t choice) {
    if (t.touchType != TutorialInfo::TouchType::INTERACTION) return;
    if (t.tutorialType == Kind::ITEM) {
      switch (t.ItemIndex()) {
        case 0: ctrl->UseItemDrill(); break;
        case 1: ctrl->UseItemShuffle(); break;
        case 2: ctrl->UseItemRow(); break;
        case 3: ctrl->UseItemCol(); break;
        default: ctrl->UseItemPop(); break;
      }
      Settle();
      return;
    }
    const std::vector<Point> cells = t.tutorialType == Kind::POINT ? t.Points() : targets;
    if (cells.empty()) return;
    ctrl->TutorialTouch(cells[std::min(choice, cells.size() - 1)]);
    Settle();
  }

  std::unique_ptr<engine::test::TestApp> app_;
  board::PuzzleCtrl* ctrl = nullptr;
  std::shared_ptr<Data::LevelData> level;
  bool ready = false;
};

// What one step's text promises about the cells it points at (`cells`: the step's own
// cells, or the cells holding its kinds).
using Promise = std::function<void(const Play&, const std::vector<Point>& cells)>;

// The cells are one whole colour group: tapping any of them plays exactly them.
Promise WholeGroup(size_t n) {
  return [n](const Play& play, const std::vector<Point>& cells) {
    ASSERT_EQ(cells.size(), n);
    EXPECT_EQ(play.Group(cells[0]), CellSet(cells.begin(), cells.end()));
  };
}

// The kinds named are on the board: `n` blocks in all, each kind at least once.
Promise Holds(size_t n, std::vector<std::pair<BlockType, int>> kinds) {
  return [n, kinds](const Play& play, const std::vector<Point>& cells) {
    EXPECT_EQ(cells.size(), n);
    for (const auto& [type, detail] : kinds)
      EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](Point p) { return play.Is(p, type, detail); }))
          << "no block of kind " << static_cast<int>(type) << "/" << detail;
  };
}

Promise EveryCell(std::function<bool(const Play&, Point)> holds, const char* what) {
  return [holds, what](const Play& play, const std::vector<Point>& cells) {
    ASSERT_FALSE(cells.empty());
    for (const Point& p : cells) EXPECT_TRUE(holds(play, p)) << p.ToString() << " is not " << what;
  };
}

Promise Blocker(BlockBlocker kind, const char* what) {
  return EveryCell([kind](const Play& play, Point p) { return play.Is(p, BlockType::BLOCKER, static_cast<int>(kind)); },
                   what);
}

// A blocker of either kind on every cell (a kind with two faces or two parts).
Promise Blocker(BlockBlocker kind, BlockBlocker other, const char* what) {
  return EveryCell(
      [kind, other](const Play& play, Point p) {
        return play.Is(p, BlockType::BLOCKER, static_cast<int>(kind)) ||
               play.Is(p, BlockType::BLOCKER, static_cast<int>(other));
      },
      what);
}

// Two treasure chests that make one group, closed ones or opened ones.
Promise ChestPair(bool opened, const char* what) {
  return [opened, what](const Play& play, const std::vector<Point>& cells) {
    EveryCell(
        [opened](const Play& p, Point c) {
          return p.Is(c, BlockType::COMBINATION) && (p.At(c)->info.blockLife == 0) == opened;
        },
        what)(play, cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(play.grid().GetCombinationMatchBlock(play.At(cells[0])).size(), 2u) << "one group";
  };
}

// A blocker that still has hits to take before it shows its own face.
Promise Encased(BlockBlocker kind, const char* what) {
  return EveryCell(
      [kind](const Play& play, Point p) {
        return play.Is(p, BlockType::BLOCKER, static_cast<int>(kind)) && play.At(p)->info.blockLife > 0;
      },
      what);
}

Promise LayerOf(LayerType kind, const char* what) {
  return EveryCell([kind](const Play& play, Point p) { return play.Layer(p) == static_cast<int>(kind); }, what);
}

Promise UnderWater() {
  return EveryCell(
      [](const Play& play, Point p) { return play.grid().directions(p.x, p.y) == board::DirectionType::UP; },
      "under water");
}

// Nothing on the board to check: the step points at an item button.
Promise ItemButton() {
  return [](const Play&, const std::vector<Point>& cells) { EXPECT_TRUE(cells.empty()); };
}

int Detail(BlockItem k) { return static_cast<int>(k); }
int Detail(BlockSinker k) { return static_cast<int>(k); }

// By level number, move count and place in the batch.
const std::map<std::tuple<int, int, int>, Promise>& Promises() {
  static const std::map<std::tuple<int, int, int>, Promise> promises = {
      {{1, 0, 0}, WholeGroup(2)},
      {{1, 1, 0},
       [](const Play& play, const std::vector<Point>&) { EXPECT_GE(play.ctrl->MissionCount(), 1) << "a goal to show"; }},
      {{2, 0, 0}, WholeGroup(5)},
      {{2, 1, 0}, [](const Play& play, const std::vector<Point>& cells) {
         ASSERT_EQ(cells.size(), 1u) << "the rocket the five made";
         EXPECT_TRUE(play.Is(cells[0], BlockType::ITEM, Detail(BlockItem::COL)) ||
                     play.Is(cells[0], BlockType::ITEM, Detail(BlockItem::ROW)));
       }},
      {{2, 2, 0}, UnderWater()},
      {{3, 0, 0}, [](const Play& play, const std::vector<Point>& cells) {
         // Five pairs, each a potion and a jewel of its colour that clear together.
         ASSERT_EQ(cells.size(), 10u);
         for (size_t i = 0; i < cells.size(); i += 2) {
           EXPECT_EQ(play.Group(cells[i]), (CellSet{cells[i], cells[i + 1]})) << cells[i].ToString();
           EXPECT_NE(play.Is(cells[i], BlockType::WATER), play.Is(cells[i + 1], BlockType::WATER)) << cells[i].ToString();
         }
       }},
      {{3, 1, 0}, WholeGroup(7)},
      {{3, 2, 0}, Holds(1, {{BlockType::ITEM, Detail(BlockItem::BOMB)}})},
      {{4, 0, 0}, WholeGroup(9)},
      {{4, 1, 0}, Holds(1, {{BlockType::ITEM, Detail(BlockItem::POP)}})},
      {{5, 0, 0}, [](const Play& play, const std::vector<Point>& cells) {
         Holds(2, {{BlockType::ITEM, Detail(BlockItem::POP)}, {BlockType::ITEM, Detail(BlockItem::ROW)}})(play, cells);
         ASSERT_FALSE(cells.empty());
         EXPECT_EQ(play.grid().GetItemCompose(play.At(cells[0]), false).size(), 2u) << "the two items touch";
       }},
      {{6, 0, 0}, Holds(3, {{BlockType::SINKER, Detail(BlockSinker::CROWN_DOWN)},
                            {BlockType::SINKER, Detail(BlockSinker::PENDANT_DOWN)},
                            {BlockType::SINKER, Detail(BlockSinker::KEY_DOWN)}})},
      {{6, 0, 1}, [](const Play& play, const std::vector<Point>& cells) {
         // The rocket, and the treasure it brings down.
         ASSERT_EQ(cells.size(), 2u);
         EXPECT_TRUE(play.Is(cells[0], BlockType::ITEM, Detail(BlockItem::COL)));
         EXPECT_TRUE(play.Is(cells[1], BlockType::SINKER, Detail(BlockSinker::CROWN_DOWN)));
         EXPECT_EQ(cells[0].x, cells[1].x);
       }},
      {{7, 0, 0}, [](const Play& play, const std::vector<Point>& cells) {
         Holds(2, {{BlockType::SINKER, Detail(BlockSinker::CROWN_UP)}, {BlockType::SINKER, Detail(BlockSinker::KEY_UP)}})(
             play, cells);
         std::vector<Point> board;
         for (int x = 0; x < 9; ++x)
           for (int y = 0; y < 9; ++y)
             if (play.Layer(Point(x, y)) != static_cast<int>(LayerType::EMPTY)) board.emplace_back(x, y);
         UnderWater()(play, board);
       }},
      {{8, 0, 0}, ItemButton()},
      {{8, 0, 1}, EveryCell([](const Play& play, Point p) { return play.Is(p, BlockType::WATER); }, "a potion")},
      {{9, 0, 0}, Blocker(BlockBlocker::MAGICBALL, "a magic ball")},
      {{12, 0, 0}, ItemButton()},
      {{16, 0, 0}, LayerOf(LayerType::BUBBLE, "a bubble")},
      {{19, 0, 0}, ItemButton()},
      {{23, 0, 0}, Blocker(BlockBlocker::STONESLAB, "a stone slab")},
      {{25, 0, 0}, ItemButton()},
      {{31, 0, 0}, LayerOf(LayerType::CAGE, "a cage")},
      {{33, 0, 0}, ItemButton()},
      {{46, 0, 0}, Blocker(BlockBlocker::ICE, "ice")},
      {{61, 0, 0}, Blocker(BlockBlocker::COLORSTONESLAB, "a coloured slab")},
      {{76, 0, 0}, Blocker(BlockBlocker::TIMEBOMB, "a time bomb")},
      {{91, 0, 0}, Blocker(BlockBlocker::LAMP, "a lamp")},
      {{106, 0, 0}, Blocker(BlockBlocker::BROOCH, "a brooch")},
      {{121, 0, 0}, Blocker(BlockBlocker::MAGICPOT, "a magic pot")},
      {{136, 0, 0}, Blocker(BlockBlocker::CHAMELEON, "a chameleon")},
      {{151, 0, 0}, Blocker(BlockBlocker::SHELL, "a shell")},
      {{166, 0, 0}, Blocker(BlockBlocker::CRYSTAL, BlockBlocker::CRYSTALNEIGHBOR, "a silver cup")},
      // The tap on the closed pair opens one of them, which then pairs with an opened one.
      {{181, 0, 0}, ChestPair(false, "a closed chest")},
      {{181, 1, 0}, ChestPair(true, "an opened chest")},
      {{221, 0, 0}, Encased(BlockBlocker::LAMP, "a lamp stuck in stone")},
      {{261, 0, 0}, Blocker(BlockBlocker::POUCH, "a pouch")},
      {{301, 0, 0}, Blocker(BlockBlocker::QUARTZ, "quartz")},
      {{341, 0, 0}, Encased(BlockBlocker::HARP, "a harp in mud")},
      {{381, 0, 0}, EveryCell(
                        [](const Play& play, Point p) {
                          return play.Layer(p) == static_cast<int>(LayerType::LOCK) ||
                                 play.Layer(p) == static_cast<int>(LayerType::UNLOCK);
                        },
                        "a trap")},
      {{421, 0, 0}, Blocker(BlockBlocker::COBRA, "a snake")},
      {{461, 0, 0}, Blocker(BlockBlocker::BUTTERFLY, "amber")},
      {{501, 0, 0}, EveryCell([](const Play& play, Point p) { return play.Is(p, BlockType::EMPTYWATER); }, "an empty potion")},
      {{501, 0, 1}, [](const Play& play, const std::vector<Point>& cells) {
         // The rocket, and an empty potion in its line.
         ASSERT_EQ(cells.size(), 1u);
         const Point r = cells[0];
         const bool col = play.Is(r, BlockType::ITEM, Detail(BlockItem::COL));
         ASSERT_TRUE(col || play.Is(r, BlockType::ITEM, Detail(BlockItem::ROW))) << "a rocket";
         bool potion = false;
         for (int i = 0; i < 9; ++i) potion |= play.Is(col ? Point(r.x, i) : Point(i, r.y), BlockType::EMPTYWATER);
         EXPECT_TRUE(potion) << "an empty potion in the rocket's line";
       }},
      {{601, 0, 0}, LayerOf(LayerType::DUSTMAN, "a dustball")},
      {{701, 0, 0}, Blocker(BlockBlocker::MIRRORON, BlockBlocker::MIRROROFF, "a mirror")},
  };
  return promises;
}

// Plays the steps of level `num`; the step at `varied` (its place in the table) taps its
// `choice`-th cell, every other step its first (where the finger points).
void PlaySteps(int num, size_t varied, size_t choice, std::set<size_t>& seen) {
  Play play(num);
  ASSERT_TRUE(play.ready) << "level " << num << " never became playable";
  auto& table = TutorialMaster::tutorials();
  TutorialInfo::TutorialInit(num - 1);
  int turn = 0;
  for (;;) {
    const TutorialInfo::TutorialList due = TutorialInfo::GetTutorials(num - 1, turn);
    if (due.empty()) break;
    for (size_t index = 0; index < due.size(); ++index) {
      const Tutorial& t = *due[index];
      const size_t place = static_cast<size_t>(&t - table.data());
      seen.insert(place);
      SCOPED_TRACE("level " + std::to_string(num) + " move " + std::to_string(turn) + " step " + std::to_string(index));
      const auto promise = Promises().find({t.num, t.turn, static_cast<int>(index)});
      ASSERT_NE(promise, Promises().end()) << "no promise for this step";
      const std::vector<Point> targets = play.Targets(t);
      const std::vector<Point> cells = t.tutorialType == Kind::POINT ? t.Points() : targets;
      for (const Point& p : cells)
        EXPECT_NE(play.Layer(p), static_cast<int>(LayerType::EMPTY)) << p.ToString() << " is not on the board";
      promise->second(play, cells);
      if (::testing::Test::HasFailure()) return;
      play.Act(t, targets, place == varied ? choice : 0);
    }
    if (play.ctrl->totalTouchCount == turn) break;  // no move was played: no later step is due
    turn = play.ctrl->totalTouchCount;
  }
  TutorialInfo::TutorialInit(num - 1);
}

// The levels are split in two so that neither half runs long.
void CheckLevels(bool firstHalf) {
  const int shipped = ShippedLevelCount();
  ASSERT_GE(shipped, 61);
  auto& table = TutorialMaster::tutorials();
  std::set<int> levels;
  for (const Tutorial& t : table)
    if (t.num <= shipped && (t.num <= 5) == firstHalf) levels.insert(t.num);
  ASSERT_FALSE(levels.empty());
  std::set<size_t> seen;
  for (int num : levels) {
    PlaySteps(num, table.size(), 0, seen);
    // Every cell of a step the player taps must keep the promises of the steps after it.
    for (size_t place = 0; place < table.size(); ++place) {
      const Tutorial& t = table[place];
      if (t.num != num || t.touchType != TutorialInfo::TouchType::INTERACTION || t.tutorialType != Kind::POINT) continue;
      for (size_t choice = 1; choice < t.Points().size(); ++choice) {
        SCOPED_TRACE("tapping cell " + std::to_string(choice) + " of step " + std::to_string(place));
        PlaySteps(num, place, choice, seen);
      }
    }
  }
  for (size_t place = 0; place < table.size(); ++place)
    if (levels.count(table[place].num)) {
      EXPECT_TRUE(seen.count(place)) << "step " << place << " was never shown";
    }
}

TEST(TutorialLevelTest, TheFirstFiveLevelsHoldWhatTheirStepsNameWhicheverHighlightedCellIsTapped) { CheckLevels(true); }

TEST(TutorialLevelTest, TheLaterLevelsHoldWhatTheirStepsName) { CheckLevels(false); }

}  // namespace
}  // namespace game
