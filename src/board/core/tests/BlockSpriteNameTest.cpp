#include <gtest/gtest.h>

#include "src/board/core/BlockSpriteName.h"

using board::BlockSpriteName;
using Data::BlockInfo;

namespace {

constexpr int T(board::BlockType t) { return static_cast<int>(t); }
constexpr int B(board::BlockBlocker b) { return static_cast<int>(b); }
constexpr int I(board::BlockItem i) { return static_cast<int>(i); }
constexpr int C(board::BlockColor c) { return static_cast<int>(c); }
using BT = board::BlockType;
using BB = board::BlockBlocker;
using BI = board::BlockItem;
using BC = board::BlockColor;

TEST(BlockSpriteName, BlockNames) {
  struct Case { int type, detail, life, color; const char* name; } cases[] = {
      {T(BT::NORMAL), 0, 0, C(BC::PINK), "block_purple"},
      {T(BT::NORMAL), 0, 0, C(BC::RANDOM), "block_gray"},
      {T(BT::ITEM), I(BI::COL), 0, C(BC::RED), "firerocket_col"},
      {T(BT::ITEM), I(BI::BOMB), 0, C(BC::RED), "tntbomb"},
      {T(BT::ITEM), I(BI::POP), 0, C(BC::BLUE), "cube_b"},
      {T(BT::ITEM), I(BI::EXTENDBOMB), 0, C(BC::ORANGE), "cube_o"},
      {T(BT::ITEM), I(BI::BIGBOMB), 0, C(BC::ORANGE), ""},
      {T(BT::SINKER), 0, 0, 0, "treasure_crown"},
      {T(BT::SINKER), 2, 0, 0, "treasure_crown"},
      {T(BT::SINKER), 7, 0, 0, "treasure_ring"},
      {T(BT::BLOCKER), B(BB::STONESLAB), 2, 0, "stone_2"},
      {T(BT::BLOCKER), B(BB::COLORSTONESLAB), 2, C(BC::BLUE), "stone_b_2"},
      {T(BT::BLOCKER), B(BB::BROOCH), 3, 0, "brooch_3"},
      {T(BT::BLOCKER), B(BB::TIMEBOMB), 5, C(BC::RANDOM), "timebomb_w"},
      {T(BT::BLOCKER), B(BB::CHAMELEON), 0, C(BC::GREEN), "block_green"},
      {T(BT::BLOCKER), B(BB::CRYSTAL), 0, 0, "silvercup_tray"},
      {T(BT::BLOCKER), B(BB::CRYSTALNEIGHBOR), 0, 0, ""},
      {T(BT::BLOCKER), 19, 0, 0, ""},
      {T(BT::WATER), 0, 0, C(BC::YELLOW), "potion_y"},
      {T(BT::COMBINATION), 0, 3, 0, "chest_3"},
      {T(BT::COMBINATION), 1, 3, 0, ""},
      {T(BT::EMPTYWATER), 0, 0, 0, "potion_e"},
      {T(BT::NONE), 0, 0, 0, ""},
  };
  for (auto& c : cases)
    EXPECT_EQ(BlockSpriteName::GetBlockName(BlockInfo(c.type, c.detail, c.life, c.color)), c.name)
        << c.type << "/" << c.detail << "/" << c.life << "/" << c.color;
}

TEST(BlockSpriteName, PreviewStatesAndLayers) {
  BlockInfo red(T(BT::NORMAL), 0, 0, C(BC::RED));
  EXPECT_EQ(BlockSpriteName::GetStateName(BI::NONE, red), "block_red");
  EXPECT_EQ(BlockSpriteName::GetStateName(BI::COL, red), "block_red_line");
  EXPECT_EQ(BlockSpriteName::GetStateName(BI::BOMB, red), "block_red_bomb");
  EXPECT_EQ(BlockSpriteName::GetStateName(BI::POP, red), "block_red_cube");
  EXPECT_EQ(BlockSpriteName::GetStateName(BI::ROW, red), "");
  EXPECT_EQ(BlockSpriteName::GetStateName(red), "block_state_r");
  struct Case { board::LayerType layer; const char* name; } layers[] = {
      {board::LayerType::LOCK, "trap02"}, {board::LayerType::UNLOCK, "trap01"}, {board::LayerType::CAGE, "cage"},
      {board::LayerType::NONE, ""},       {board::LayerType::EMPTY, ""},       {board::LayerType::JAM, "jam"},
  };
  for (auto& c : layers)
    EXPECT_EQ(BlockSpriteName::GetLayerName(Data::LayerInfo(static_cast<int>(c.layer))), c.name);
}

TEST(BlockSpriteName, MissionIcons) {
  auto block = [](int type, int detail, int color, int life) {
    Data::MissionInfo m;
    m.missionType = static_cast<int>(board::MissionType::BLOCK);
    m.type = type;
    m.detailType = detail;
    m.blockColor = color;
    m.blockLife = life;
    return BlockSpriteName::GetMissionName(m);
  };
  EXPECT_EQ(block(T(BT::COMBINATION), 0, 0, 3), "chest");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::STONESLAB), 0, 2), "stone_0");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::COLORSTONESLAB), C(BC::BLUE), 2), "stone_b_0");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::BROOCH), 0, 2), "brooch_2");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::QUARTZ), C(BC::RED), 2), "quartz_r_2");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::POUCH), 0, 0), "goldbar");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::HARP), 0, 0), "harp_m");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::MIRROROFF), 0, 0), "mirror_m");
  EXPECT_EQ(block(T(BT::BLOCKER), B(BB::MIRRORON), 0, 0), "");
  EXPECT_EQ(block(T(BT::ITEM), I(BI::POP), C(BC::GREEN), 0), "cube_g");
  EXPECT_EQ(block(T(BT::ITEM), I(BI::ROW), 0, 0), "firerocket_row");
  Data::MissionInfo layer;
  layer.missionType = static_cast<int>(board::MissionType::LAYER);
  layer.type = static_cast<int>(board::LayerType::BUBBLE);
  EXPECT_EQ(BlockSpriteName::GetMissionName(layer), "bubble");
  layer.type = static_cast<int>(board::LayerType::LOCK);
  EXPECT_EQ(BlockSpriteName::GetMissionName(layer), "");
}

}  // namespace
