#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "src/board/core/BlockSpriteName.h"
#include "src/board/view/tests/ViewTestKit.h"
#include "src/foundation/data/LevelPack.h"

namespace board::test {
namespace {

// Every picture name the board can ask for must be drawn by the board's collection.
class SpriteCoverageTest : public ViewTest {
 protected:
  void Expect(const std::string& name, const std::string& what) {
    if (name.empty()) return;  // names no sprite
    checked.insert(name);
    EXPECT_TRUE(engine::SpriteLibrary::Current().Find(ViewTemplates::kCollection, name)) << name << " for " << what;
  }
  void ExpectBlock(Data::BlockInfo info, const std::string& what) {
    Expect(BlockSpriteName::GetBlockName(info), what);
    if (static_cast<BlockType>(info.blockType) == BlockType::NORMAL ||
        (static_cast<BlockType>(info.blockType) == BlockType::BLOCKER &&
         static_cast<BlockBlocker>(info.detailType) == BlockBlocker::CHAMELEON))
      for (BlockItem s : {BlockItem::NONE, BlockItem::COL, BlockItem::BOMB, BlockItem::POP})
        Expect(BlockSpriteName::GetStateName(s, info), what + " preview");
  }
  std::set<std::string> checked;
};

constexpr int kColors = 7;    // RANDOM to ORANGE
constexpr int kMaxLife = 5;   // the most hits any lived blocker or chest starts with

TEST_F(SpriteCoverageTest, EveryColourKindAndLifeHasAPicture) {
  for (int color = 0; color < kColors; ++color) {
    const auto c = static_cast<BlockColor>(color);
    ExpectBlock(Block(BlockType::NORMAL, c), "jewel");
    Expect(BlockSpriteName::GetStateName(Block(BlockType::NORMAL, c)), "state");
    ExpectBlock(Block(BlockType::WATER, c), "potion");
    ExpectBlock(Block(BlockType::EMPTYWATER, c), "empty potion");
    for (int item = 0; item <= static_cast<int>(BlockItem::BIGPOP); ++item)
      ExpectBlock(Block(BlockType::ITEM, c, item), "item " + std::to_string(item));
    for (int sinker = 0; sinker <= static_cast<int>(BlockSinker::RING_UP); ++sinker)
      ExpectBlock(Block(BlockType::SINKER, c, sinker), "sinker " + std::to_string(sinker));
    for (int life = 0; life <= kMaxLife; ++life) {
      for (int kind = 0; kind <= static_cast<int>(BlockBlocker::COBRA); ++kind)
        ExpectBlock(Blocker(static_cast<BlockBlocker>(kind), life, c), "blocker " + std::to_string(kind));
      ExpectBlock(Block(BlockType::COMBINATION, c, 0, life), "chest");
    }
  }
  for (int layer = 0; layer <= static_cast<int>(LayerType::JAM); ++layer)
    Expect(BlockSpriteName::GetLayerName(Data::LayerInfo(layer)), "layer " + std::to_string(layer));
  // The sweep really reached the lived and coloured families.
  for (const char* sample : {"stone_5", "stone_b_2", "quartz_o_0", "chest_3", "cube_w", "timebomb_w", "potion_e"})
    EXPECT_TRUE(checked.count(sample)) << sample;
}

TEST_F(SpriteCoverageTest, EveryMissionIconHasAPicture) {
  for (int color = 0; color < kColors; ++color)
    for (int life = 0; life <= kMaxLife; ++life) {
      Data::MissionInfo m;
      m.missionType = static_cast<int32_t>(MissionType::BLOCK);
      m.blockColor = color;
      m.blockLife = life;
      for (int type = 0; type <= static_cast<int>(BlockType::EMPTYWATER); ++type)
        for (int detail = 0; detail <= static_cast<int>(BlockBlocker::COBRA); ++detail) {
          m.type = type;
          m.detailType = detail;
          Expect(BlockSpriteName::GetMissionName(m), "mission " + std::to_string(type) + "/" + std::to_string(detail));
        }
    }
  Data::MissionInfo layer;
  layer.missionType = static_cast<int32_t>(MissionType::LAYER);
  for (int type = 0; type <= static_cast<int>(LayerType::JAM); ++type) {
    layer.type = type;
    Expect(BlockSpriteName::GetMissionName(layer), "layer mission");
  }
  for (const char* sample : {"goldbar", "silvercup", "mirror_m", "harp_m", "stone_b_0", "chest", "cage"})
    EXPECT_TRUE(checked.count(sample)) << sample;
}

// The shipped levels, with every colour a RANDOM record can be drawn as.
TEST_F(SpriteCoverageTest, EveryBlockAndMissionOfTheShippedLevelsHasAPicture) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(NINEFOLD_ASSETS_DIR) + "/levels/MASTER")) {
    if (!Data::LevelPack::LevelFileIndex(entry.path().filename().string())) continue;
    ++files;
    const nlohmann::json level = nlohmann::json::parse(std::ifstream(entry.path()));
    const std::string file = entry.path().filename().string();
    for (const auto& record : level.value("blockInfo", nlohmann::json::array())) {
      Data::BlockInfo info(record.value("blockType", 0), record.value("detailType", 0), record.value("blockLife", 0),
                           record.value("blockColor", 0));
      for (int color = 0; color < kColors; ++color) {
        if (info.blockColor != 0 && color != info.blockColor) continue;
        Data::BlockInfo drawn = info;
        drawn.blockColor = color;
        ExpectBlock(drawn, file);
      }
    }
    for (const auto& record : level.value("missionInfo", nlohmann::json::array())) {
      Data::MissionInfo m;
      m.missionType = record.value("missionType", 0);
      m.type = record.value("type", 0);
      m.blockColor = record.value("blockColor", 0);
      m.detailType = record.value("detailType", 0);
      m.blockLife = record.value("blockLife", 0);
      Expect(BlockSpriteName::GetMissionName(m), file + " mission");
    }
  }
  EXPECT_GT(files, 0);
}

// The view templates draw only pictures the collection has.
TEST_F(SpriteCoverageTest, EveryTemplatePictureExists) {
  for (const char* name :
       {"widgets/Block", "widgets/BlockScore", "widgets/BonusTime", "widgets/TimebombText", "widgets/Brooch",
        "widgets/Silvercup", "widgets/SpecialGlow", "widgets/Chameleon", "widgets/Potion", "widgets/Layer",
        "widgets/LayerUpper", "widgets/LayerSkeleton", "widgets/SinkerArrowIcon", "widgets/Direction",
        "widgets/MissionIcon", "pool/PouchPool", "pool/MirrorPool", "pool/DustPool"}) {
    engine::Object* made = engine::Templates::Instantiate(name);
    ASSERT_NE(made, nullptr) << name;
    for (auto* s : made->GetComponentsInChildren<engine::SpriteRenderer>(true)) Expect(s->spriteName, name);
    for (auto* s : made->GetComponentsInChildren<engine::SkeletonAnimation>(true)) Expect(s->spriteName, name);
  }
}

}  // namespace
}  // namespace board::test
