#pragma once
// A headless duel: the controller built by the real builder on a board drawn as text,
// its events recorded in order with the time they came, and taps sent the way a finger's
// press, release and click reach a block view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/game/duel/MatchPuzzleCtrl.h"

namespace game::test {

using board::BlockColor;
using board::BlockItem;
using board::BlockType;
using board::UseItem;
using foundation::Point;

// Rows top (row 8) first, columns 0 to 8: '.' a cell off the board, 'u' a board cell that
// rises (refilled from below), 'w' a board cell holding a water block, anything else a
// board cell that falls.
std::shared_ptr<Data::LevelData> Layout(const std::vector<std::string>& rows);
// Every cell on the board, all falling.
std::shared_ptr<Data::LevelData> FullLayout();

// Colours: B R P Y G O normal blocks; '.' no block. Owners: 'm' the player's cell, 'x'
// the opponent's, '.' off the board (nothing is changed there).
struct Picture {
  std::vector<std::string> colours;
  std::vector<std::string> owners;
  struct Item {
    Point at;
    BlockItem kind;
    BlockColor colour = BlockColor::BLUE;
  };
  std::vector<Item> items;
};

// A blue and yellow checker, which holds no group, with `extra` painted over it (a
// character per cell at the given row and columns, top row first as above).
std::vector<std::string> Checker(const std::vector<std::pair<Point, char>>& extra = {});
// Owners: the player's below row `firstOpponentRow`, the opponent's from it up.
std::vector<std::string> OwnersBelow(int32_t firstOpponentRow);

class MatchFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Deals a duel and steps until the player may move (or the duel has ended).
  void Deal(std::shared_ptr<Data::LevelData> level, MatchLevelInfo info = MatchLevelInfo::EASY,
            bool tutorial = false);
  // Repaints the dealt board's blocks and owners; the hint list follows.
  void Paint(const Picture& picture);
  board::BlockHandler* At(int32_t x, int32_t y) const;
  board::LayerType OwnerAt(int32_t x, int32_t y) const;
  std::vector<std::string> Owners() const;
  bool Tap(int32_t x, int32_t y);
  // Steps until the move has been handed over: the duel ended, the player's input
  // opened, or a turn ribbon or opponent finger came after the call. False when none
  // came within `seconds`.
  bool RunToHandOver(double seconds = 30);
  int Count(const std::string& prefix) const;
  // Game seconds when the last event starting with `prefix` came; -1 when none.
  double LastTime(const std::string& prefix) const;
  std::string Events() const;

  std::unique_ptr<engine::test::TestApp> app;
  MatchPuzzleCtrl* ctrl = nullptr;
  std::vector<std::string> events;
  std::vector<double> times;
  Point lastFinger{-1, -1};
};

}  // namespace game::test
