#include <gtest/gtest.h>

#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"

using board::Coordinate;
using board::Point;

namespace {

struct CellSize : ::testing::Test {
  void SetUp() override { Coordinate::sizeX = 0.98f * 0.7f; Coordinate::sizeY = 0.7f; }
  void TearDown() override { Coordinate::sizeX = 1; Coordinate::sizeY = 1; }
};

TEST_F(CellSize, EveryCellRoundTripsThroughIndexAndWorld) {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      Point p{x, y};
      EXPECT_EQ(Coordinate::WorldToPuzzle(Coordinate::PuzzleToWorld(p)), p);
      EXPECT_EQ(Coordinate::IndexToPuzzle(Coordinate::PuzzleToIndex(p)), p);
      EXPECT_TRUE(Coordinate::Contains(p));
    }
}

TEST(Coordinate, CentreCellIsTheOriginAndRowZeroIsLowest) {
  EXPECT_EQ(Coordinate::PuzzleToWorld(Point{4, 4}), engine::Vec3(0, 0, 0));
  EXPECT_EQ(Coordinate::PuzzleToWorld(Point{0, 0}), engine::Vec3(-4, -4, 0));
  EXPECT_EQ(Coordinate::PuzzleToWorld(Point{8, 8}), engine::Vec3(4, 4, 0));
}

TEST(Coordinate, HalvesRoundToEven) {
  struct Case { float worldX; int column; } cases[] = {
      {-1.5f, 2},  // between columns 2 and 3
      {-0.5f, 4},  // between columns 3 and 4
      {-4.5f, 0},  // left edge of column 0: -0.5 rounds to 0
      {-5.5f, -2}, // -1.5 rounds to -2
      {-5.0f, -1},
      {5.0f, 9},
  };
  for (auto c : cases) EXPECT_EQ(Coordinate::WorldToPuzzle({c.worldX, 0, 0}).x, c.column) << c.worldX;
}

TEST(Coordinate, OffBoardPositionsAreNotContained) {
  for (Point p : {Point{-1, 0}, Point{0, -1}, Point{9, 0}, Point{0, 9}}) EXPECT_FALSE(Coordinate::Contains(p)) << p;
  EXPECT_EQ(Coordinate::IndexToPuzzle(-1), (Point{-1, 0}));
}

TEST(Coordinate, LevelArraysAreColumnMajorUnlikeCellIndices) {
  EXPECT_EQ(Coordinate::LevelIndex(0, 1), 1);
  EXPECT_EQ(Coordinate::IndexToPuzzle(1), (Point{1, 0}));
  EXPECT_EQ(Coordinate::LevelIndex(1, 0), 9);
  EXPECT_EQ(Coordinate::LevelIndex(8, 8), 80);
}

TEST(CellKinds, CoveringLayersAreExactlyCageLockAndDustman) {
  using board::LayerType;
  for (int v = 0; v <= 7; ++v) {
    auto layer = static_cast<LayerType>(v);
    bool covering = layer == LayerType::CAGE || layer == LayerType::LOCK || layer == LayerType::DUSTMAN;
    EXPECT_EQ(board::IsCoveringLayer(layer), covering) << v;
  }
}

TEST(CellKinds, BlockerRules) {
  using board::BlockBlocker;
  struct Case { BlockBlocker kind; bool falls; bool itemHit; bool joins; } cases[] = {
      {BlockBlocker::MAGICBALL, true, true, false},   {BlockBlocker::STONESLAB, false, true, false},
      {BlockBlocker::ICE, false, true, false},        {BlockBlocker::TIMEBOMB, true, true, true},
      {BlockBlocker::BROOCH, false, false, false},    {BlockBlocker::CHAMELEON, true, true, true},
      {BlockBlocker::POUCH, false, true, false},      {BlockBlocker::MIRRORON, true, false, false},
      {BlockBlocker::MIRROROFF, true, true, false},   {BlockBlocker::COBRA, false, false, false},
      {BlockBlocker::CRYSTALNEIGHBOR, false, true, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(board::BlockerFalls(c.kind), c.falls) << static_cast<int>(c.kind);
    EXPECT_EQ(board::BlockerTakesItemHit(c.kind, 3), c.itemHit) << static_cast<int>(c.kind);
    EXPECT_EQ(board::BlockerJoinsGroups(c.kind), c.joins) << static_cast<int>(c.kind);
  }
  EXPECT_FALSE(board::BlockerTakesItemHit(BlockBlocker::QUARTZ, 1));
  EXPECT_TRUE(board::BlockerTakesItemHit(BlockBlocker::QUARTZ, 0));
}

}  // namespace
