// The binary format: reading rules, the writer's bytes and broken input.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/testing/TestApp.h"
#include "src/foundation/data/ContextPool.h"
#include "src/foundation/data/DataBuilder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& hex) {
  Bytes out;
  std::istringstream in(hex);
  std::string b;
  while (in >> b) out.push_back(static_cast<uint8_t>(std::stoul(b, nullptr, 16)));
  return out;
}

std::string HexOf(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", c);
    out += buf;
  }
  return out;
}

std::shared_ptr<Data::Root> Decode(const Bytes& bytes, std::string* error = nullptr) {
  return Data::DataBuilder().DeserializeRoot(bytes.data(), bytes.size(), error);
}

class DataBuilderTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
};

TEST_F(DataBuilderTest, EmptyResourceIsADefaultTree) {
  foundation::ContextPool::Reset();
  auto root = Decode({});
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->levelData);
  EXPECT_FALSE(root->achievements);
  ASSERT_TRUE(root->options && root->tutorialdata && root->gamedata);
  EXPECT_FALSE(root->options->key);
  EXPECT_EQ(foundation::ContextPool::list().size(), 3u);
}

TEST_F(DataBuilderTest, ReadingRulesOfTheFormat) {
  struct Case {
    const char* name;
    std::string hex;
    std::function<void(const Data::Root&)> check;
  };
  const std::vector<Case> cases = {
      {"block info example", "0A 06 32 04 08 01 10 03",
       [](const Data::Root& r) {
         const auto& b = (*(*r.levelData)[0]->blockInfo)[0];
         EXPECT_EQ(b.blockType, 1);
         EXPECT_EQ(b.blockColor, 3);
         EXPECT_EQ(b.detailType, 0);
       }},
      {"split runs of blockInfo append in file order", "0A 0E 32 02 08 01 18 14 32 02 08 02 32 02 08 04",
       [](const Data::Root& r) {
         const auto& l = *(*r.levelData)[0];
         ASSERT_EQ(l.blockInfo->size(), 3u);
         EXPECT_EQ((*l.blockInfo)[0].blockType, 1);
         EXPECT_EQ((*l.blockInfo)[1].blockType, 2);
         EXPECT_EQ((*l.blockInfo)[2].blockType, 4);
         EXPECT_EQ(l.touchLimit, 20);
       }},
      {"packed starCondition", "0A 08 22 06 E8 07 D0 0F B8 17",
       [](const Data::Root& r) { EXPECT_EQ(*(*r.levelData)[0]->starCondition, (std::vector<int32_t>{1000, 2000, 3000})); }},
      {"unpacked starCondition", "0A 09 20 E8 07 20 D0 0F 20 B8 17",
       [](const Data::Root& r) { EXPECT_EQ(*(*r.levelData)[0]->starCondition, (std::vector<int32_t>{1000, 2000, 3000})); }},
      {"packed and unpacked runs append", "0A 06 50 01 52 02 02 03",
       [](const Data::Root& r) { EXPECT_EQ(*(*r.levelData)[0]->rate, (std::vector<int32_t>{1, 2, 3})); }},
      {"empty nested element is a default LayerInfo", "0A 02 2A 00",
       [](const Data::Root& r) {
         ASSERT_EQ((*r.levelData)[0]->layerInfo->size(), 1u);
         EXPECT_EQ((*(*r.levelData)[0]->layerInfo)[0].layerType, 0);
       }},
      {"options key fills the constructor's holder; a second field 10 merges", "52 05 A2 06 02 6F 70 52 00",
       [](const Data::Root& r) { EXPECT_EQ(r.options->key, "op"); }},
      {"unknown fields of every wire type are skipped",
       "0A 18 90 03 05 92 03 02 AA BB 91 03 01 02 03 04 05 06 07 08 95 03 01 02 03 04",
       [](const Data::Root& r) { EXPECT_EQ((*r.levelData)[0]->stage, 0); }},
      {"negative blockLife in ten bytes", "0A 0D 32 0B 20 FF FF FF FF FF FF FF FF FF 01",
       [](const Data::Root& r) { EXPECT_EQ((*(*r.levelData)[0]->blockInfo)[0].blockLife, -1); }},
      {"absent difficulty keeps NORMAL, an explicit 0 is EASY", "0A 00 0A 04 60 00 68 00",
       [](const Data::Root& r) {
         EXPECT_EQ((*r.levelData)[0]->magicpotType, 1);
         EXPECT_EQ((*r.levelData)[0]->cobraType, 1);
         EXPECT_EQ((*r.levelData)[1]->magicpotType, 0);
         EXPECT_EQ((*r.levelData)[1]->cobraType, 0);
         EXPECT_EQ((*r.levelData)[0]->author, "");
       }},
      {"last scalar wins", "0A 04 08 01 08 07", [](const Data::Root& r) { EXPECT_EQ((*r.levelData)[0]->stage, 7); }},
      {"achievement and its key", "12 09 0A 01 61 A2 06 03 61 2E 61",
       [](const Data::Root& r) {
         EXPECT_EQ((*r.achievements)[0]->name, "a");
         EXPECT_EQ((*r.achievements)[0]->key, "a.a");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto root = Decode(Hex(c.hex), &error);
    ASSERT_TRUE(root) << error;
    c.check(*root);
  }
}

TEST_F(DataBuilderTest, BrokenStreamsFailWithWhereAndNoTree) {
  struct Case {
    const char* name;
    std::string hex;
    std::string where;
  };
  const std::vector<Case> cases = {
      {"length past the end", "0A 05 08 01", "level 0"},
      {"bad varint in the second level", "0A 00 0A 02 18 FF", "level 1.touchLimit"},
      {"truncated element", "0A 04 32 04 08 01", "level 0.blockInfo"},
      {"known field with the wrong wire type", "0A 05 1D 00 00 00 00", "touchLimit"},
      {"string sent as varint", "0A 03 A0 06 01", "level 0"},
      {"wrong wire type inside an element", "0A 04 32 02 0A 00", "blockInfo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::ContextPool::Reset();
    std::string error;
    EXPECT_FALSE(Decode(Hex(c.hex), &error));
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(foundation::ContextPool::list().empty()) << "a failed decode left holders in the pool";
  }
}

TEST_F(DataBuilderTest, WriterFollowsFieldOrderAndKeepsEveryDifficulty) {
  Data::Root root;
  auto level = std::make_shared<Data::LevelData>();
  level->stage = 2;
  level->touchLimit = 20;
  level->blockInfo = std::vector<Data::BlockInfo>{Data::BlockInfo(1, 0, 0, 3)};
  level->rate = std::vector<int32_t>{0, 5};
  level->magicpotType = 0;  // EASY must not read back as NORMAL
  level->key = "k";
  root.levelData = std::vector<std::shared_ptr<Data::LevelData>>{level};
  std::string bytes;
  ASSERT_TRUE(Data::DataBuilder::Serialize(root, bytes));
  // Both difficulties are written: EASY (0) so that it does not read back as NORMAL, and
  // NORMAL (1) because only zeros are left out.
  EXPECT_EQ(HexOf(bytes),
            "0A 19 08 02 18 14 32 04 08 01 10 03 50 00 50 05 60 00 68 01 9A 06 00 A2 06 01 6B 52 00 5A 00 62 00");
  auto back = Decode(Bytes(bytes.begin(), bytes.end()));
  ASSERT_TRUE(back);
  EXPECT_EQ((*back->levelData)[0]->magicpotType, 0);
  EXPECT_EQ((*back->levelData)[0]->cobraType, 1);
  EXPECT_TRUE((*back->levelData)[0]->SameContent(*level));

  std::string every;
  ASSERT_TRUE(Data::DataBuilder::Serialize(root, every, Data::DataBuilder::WriteMode::EveryField));
  auto back2 = Decode(Bytes(every.begin(), every.end()));
  ASSERT_TRUE(back2);
  EXPECT_TRUE((*back2->levelData)[0]->SameContent(*level));
  EXPECT_GT(every.size(), bytes.size());
}

TEST_F(DataBuilderTest, NegativeLifeRoundTripsInTenBytes) {
  Data::Root root;
  auto level = std::make_shared<Data::LevelData>();
  level->blockInfo = std::vector<Data::BlockInfo>{Data::BlockInfo(4, 18, -1, 0)};
  root.levelData = std::vector<std::shared_ptr<Data::LevelData>>{level};
  std::string bytes;
  ASSERT_TRUE(Data::DataBuilder::Serialize(root, bytes));
  EXPECT_NE(HexOf(bytes).find("20 FF FF FF FF FF FF FF FF FF 01"), std::string::npos);
  auto back = Decode(Bytes(bytes.begin(), bytes.end()));
  EXPECT_EQ((*(*back->levelData)[0]->blockInfo)[0].blockLife, -1);
}

TEST_F(DataBuilderTest, KeysOfTheCodecsTypes) {
  using B = Data::DataBuilder;
  EXPECT_EQ(B::GetKey<Data::Achievement>(), 0);
  EXPECT_EQ(B::GetKey<Data::BlockInfo>(), 1);
  EXPECT_EQ(B::GetKey<Data::LevelData>(), 6);
  EXPECT_EQ(B::GetKey<Data::Root>(), 10);
  EXPECT_EQ(B::GetKey<Data::Tutorial>(), 12);
  EXPECT_EQ(B::GetKey<int>(), -1);
}

TEST_F(DataBuilderTest, DerivedRootIsRefusedByTheWriter) {
  struct Special : Data::Root {};
  Special root;
  std::string bytes, error;
  EXPECT_FALSE(Data::DataBuilder::Serialize(root, bytes, Data::DataBuilder::WriteMode::Present, &error));
  EXPECT_NE(error.find("Data.Root"), std::string::npos);
  EXPECT_NE(error.find("subtype"), std::string::npos);
}

TEST_F(DataBuilderTest, OversizedInputIsRefusedBeforeDecoding) {
  std::string error;
  const uint8_t one = 0;
  EXPECT_FALSE(Data::DataBuilder().DeserializeRoot(&one, Data::DataBuilder::MaxResourceBytes + 1, &error));
  EXPECT_NE(error.find("allowed"), std::string::npos);
}

// Every kept record costs far more memory than its bytes, so a tree stops at a bound; a
// resource at the bound still loads whole, and the sinks, which keep nothing, see all.
TEST_F(DataBuilderTest, KeptRecordsStopAtTheBound) {
  struct Case {
    const char* name;
    uint8_t field;  // the key byte of one empty record
    int count;
    bool loads;
  };
  constexpr int kMax = Data::DataBuilder::MaxKeptRecords;
  const Case cases[] = {{"levels at the bound", 0x0A, kMax, true},
                        {"one level more", 0x0A, kMax + 1, false},
                        {"achievements at the bound", 0x12, kMax, true},
                        {"one achievement more", 0x12, kMax + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::ContextPool::Reset();
    Bytes bytes;
    for (int i = 0; i < c.count; ++i) bytes.insert(bytes.end(), {c.field, 0x00});
    std::string error;
    auto root = Decode(bytes, &error);
    ASSERT_EQ(root != nullptr, c.loads) << error;
    size_t kept = 0;
    if (root && c.field == 0x0A && root->levelData) kept = root->levelData->size();
    if (root && c.field == 0x12 && root->achievements) kept = root->achievements->size();
    if (c.loads) {
      EXPECT_EQ(kept, static_cast<size_t>(c.count));
    } else {
      EXPECT_NE(error.find("more than " + std::to_string(kMax)), std::string::npos) << error;
      EXPECT_EQ(foundation::ContextPool::list().size(), 0u);
    }
    root.reset();
    int seen = 0;
    Data::DataBuilder::Sinks sinks;
    sinks.level = [&](const Data::LevelData&) { ++seen; };
    sinks.achievement = [&](const Data::Achievement&) { ++seen; };
    EXPECT_TRUE(Data::DataBuilder().DeserializeEach(bytes.data(), bytes.size(), sinks, &error)) << error;
    EXPECT_EQ(seen, c.count);
  }
}

}  // namespace
