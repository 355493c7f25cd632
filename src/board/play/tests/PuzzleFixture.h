#pragma once
// A headless play scene for the controller: one board built by the real builder, a level
// drawn as a picture, the six events recorded in order, and taps sent the way a finger's
// press, release and click reach a block view.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/TestApp.h"
#include "src/board/play/PuzzleCtrl.h"
#include "src/foundation/data/GameData.h"
#include "src/foundation/data/LevelData.h"

namespace board::test {

// Rows top (row 8) first, columns 0 to 8 left to right:
//   B R P Y G O  jewels of that colour        b r p y g o  potions (WATER) of that colour
//   .  a cell off the board                    #  stone slab
//   c  crown that leaves at the bottom          k  crystal (life 0)          e  empty potion
//   _  a board cell with no block
struct LevelPicture {
  std::vector<std::string> rows;
  int32_t touchLimit = 20;
  std::vector<int32_t> stars = {1000, 2000, 3000};
  std::vector<Data::MissionInfo> missions;
  std::vector<Data::SpawnInfo> spawns;
  std::vector<int32_t> rate = {0, 0, 0, 0, 1, 0};  // refills are green unless told
  int32_t waterRows = 0;                           // rows from the bottom that rise
  struct CellBlock {
    int32_t x, y;
    Data::BlockInfo info;
  };
  struct CellLayer {
    int32_t x, y;
    LayerType type;
  };
  std::vector<CellBlock> blocks;  // placed over the picture
  std::vector<CellLayer> layers;
};

std::shared_ptr<Data::LevelData> MakeLevel(const LevelPicture& picture);
Data::MissionInfo BlockMission(BlockType type, int32_t detail, BlockColor colour, int32_t count);
// Reds along the bottom row (x < n) in a blue and yellow checker; refills are green.
LevelPicture RedRow(int n, int touchLimit, std::vector<Data::MissionInfo> missions);

class PuzzleFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the level, closes the ready ribbon and steps until the board takes taps.
  void Play(const LevelPicture& picture);
  // The same for a level file of assets/levels ("MASTER/5.txt").
  void PlayShipped(const std::string& file);
  BlockHandler* At(int32_t x, int32_t y) const;
  // Press, release and click on the block at (x, y); false when there is none.
  bool Tap(int32_t x, int32_t y);
  // Steps until the turn is over; false when it does not end within `seconds`.
  bool Settle(double seconds = 20);
  bool TapAndSettle(int32_t x, int32_t y) { return Tap(x, y) && Settle(); }
  // Every board cell holds a block that stands still on its cell.
  bool BoardFull() const;
  std::string Events() const;
  // "collection/name" of every picture a live renderer asks for that no collection has.
  std::set<std::string> MissingPictures() const;
  Data::GameDataRecord& GameRecord();

  std::unique_ptr<engine::test::TestApp> app;
  PuzzleCtrl* ctrl = nullptr;
  std::shared_ptr<Data::LevelData> level;
  std::vector<std::string> events;
  std::vector<ScoreInfo> clears;
  std::vector<ScoreInfo> fails;
};

}  // namespace board::test
