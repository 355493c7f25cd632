#include "src/board/play/tests/PuzzleFixture.h"

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/play/PuzzleCtrlBuilder.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"

namespace board::test {

namespace {

Data::BlockInfo Jewel(BlockColor c, BlockType type = BlockType::NORMAL) {
  return Data::BlockInfo(static_cast<int32_t>(type), 0, 0, static_cast<int32_t>(c));
}

BlockColor ColourOf(char ch) {
  switch (ch) {
    case 'B': case 'b': return BlockColor::BLUE;
    case 'R': case 'r': return BlockColor::RED;
    case 'P': case 'p': return BlockColor::PINK;
    case 'Y': case 'y': return BlockColor::YELLOW;
    case 'G': case 'g': return BlockColor::GREEN;
    case 'O': case 'o': return BlockColor::ORANGE;
    default: return BlockColor::RANDOM;
  }
}

}  // namespace

Data::MissionInfo BlockMission(BlockType type, int32_t detail, BlockColor colour, int32_t count) {
  Data::MissionInfo m;
  m.missionType = static_cast<int32_t>(MissionType::BLOCK);
  m.type = static_cast<int32_t>(type);
  m.detailType = detail;
  m.blockColor = static_cast<int32_t>(colour);
  m.missionCount = count;
  return m;
}

LevelPicture RedRow(int n, int touchLimit, std::vector<Data::MissionInfo> missions) {
  LevelPicture p;
  for (int r = 8; r >= 0; --r) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += (r == 0 && x < n) ? 'R' : ((x + r) % 2 ? 'B' : 'Y');
    p.rows.push_back(row);
  }
  p.touchLimit = touchLimit;
  p.missions = std::move(missions);
  return p;
}

std::shared_ptr<Data::LevelData> MakeLevel(const LevelPicture& picture) {
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.test";
  level->touchLimit = picture.touchLimit;
  level->starCondition = picture.stars;
  level->rate = picture.rate;
  level->easyRate = picture.rate;
  level->missionInfo = picture.missions;
  level->spawnInfo = picture.spawns;
  std::vector<Data::LayerInfo> layers(81);
  std::vector<Data::BlockInfo> blocks(81);
  std::vector<Data::DirectionInfo> directions(81);
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      const size_t i = static_cast<size_t>(y + 9 * x);
      const char ch = picture.rows[static_cast<size_t>(8 - y)][static_cast<size_t>(x)];
      directions[i].directionType = static_cast<int32_t>(y < picture.waterRows ? DirectionType::UP : DirectionType::DOWN);
      switch (ch) {
        case '.': layers[i].layerType = static_cast<int32_t>(LayerType::EMPTY); break;
        case '_': break;
        case '#': blocks[i] = Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER),
                                              static_cast<int32_t>(BlockBlocker::STONESLAB), 0, 0); break;
        case 'k': blocks[i] = Data::BlockInfo(static_cast<int32_t>(BlockType::BLOCKER),
                                              static_cast<int32_t>(BlockBlocker::CRYSTAL), 0, 0); break;
        case 'c': blocks[i] = Data::BlockInfo(static_cast<int32_t>(BlockType::SINKER),
                                              static_cast<int32_t>(BlockSinker::CROWN_DOWN), 0, 0); break;
        case 'e': blocks[i] = Data::BlockInfo(static_cast<int32_t>(BlockType::EMPTYWATER), 0, 0, 0); break;
        default:
          blocks[i] = Jewel(ColourOf(ch), ch >= 'a' && ch <= 'z' ? BlockType::WATER : BlockType::NORMAL);
      }
    }
  for (const auto& b : picture.blocks) blocks[static_cast<size_t>(b.y + 9 * b.x)] = b.info;
  for (const auto& l : picture.layers) layers[static_cast<size_t>(l.y + 9 * l.x)].layerType = static_cast<int32_t>(l.type);
  level->layerInfo = layers;
  level->blockInfo = blocks;
  level->directionInfo = directions;
  return level;
}

void PuzzleFixture::SetUp() {
  events.clear();
  clears.clear();
  fails.clear();
  app = std::make_unique<engine::test::TestApp>();
  ViewTemplates::Register();
  OutlineTemplates::Register();
  EffectTemplates::Register();
  auto root = std::make_shared<Data::Root>();
  root->gamedata->key = "gamedata";
  foundation::DataContainer<Data::Root>::SetStaticInstance(root);
  ctrl = PuzzleCtrlBuilder::Build();
  ctrl->onPuzzlePrevClear.Subscribe([this] { events.push_back("prevClear"); });
  ctrl->onPuzzleClear.Subscribe([this](const ScoreInfo& s) {
    events.push_back("clear");
    clears.push_back(s);
  });
  ctrl->onPuzzleFail.Subscribe([this](const ScoreInfo& s) {
    events.push_back("fail:" + std::to_string(static_cast<int>(s.gameOver)));
    fails.push_back(s);
  });
  ctrl->onRemainCount.Subscribe([this](int32_t n) { events.push_back("remain:" + std::to_string(n)); });
  ctrl->onUseItem.Subscribe([this](UseItem i, bool) { events.push_back("item:" + std::to_string(static_cast<int>(i))); });
  ctrl->onTouchCount.Subscribe([this](int32_t n) { events.push_back("touch:" + std::to_string(n)); });
}

void PuzzleFixture::TearDown() {
  ctrl = nullptr;
  app.reset();
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

void PuzzleFixture::Play(const LevelPicture& picture) {
  level = MakeLevel(picture);
  ctrl->LoadLevel(level, 0, {false, false, false});
  ctrl->SetCloseReadyRibbon();
  ASSERT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker; }, 5)) << "the level never became playable";
  events.clear();
}

void PuzzleFixture::PlayShipped(const std::string& file) {
  const auto text = engine::Resources::LoadText("levels/" + file);
  ASSERT_TRUE(text && !text->empty()) << file;
  level = std::make_shared<Data::LevelData>();
  Data::from_json(foundation::Json::parse(*text), *level);
  level->key = "levelData.shipped";
  ctrl->LoadLevel(level, 0, {false, false, false});
  ctrl->SetCloseReadyRibbon();
  ASSERT_TRUE(Settle(5)) << "the level never became playable";
  events.clear();
}

BlockHandler* PuzzleFixture::At(int32_t x, int32_t y) const {
  BlockHandler* b = ctrl->grid->blocks(x, y).get();
  return BlockGrid::IsExtantBlock(b) ? b : nullptr;
}

bool PuzzleFixture::Tap(int32_t x, int32_t y) {
  BlockHandler* b = At(x, y);
  if (!b) return false;
  b->TouchDownBlock(nullptr);
  b->TouchUpBlock(nullptr);
  b->TouchBlock(nullptr);
  return true;
}

bool PuzzleFixture::Settle(double seconds) {
  return app->RunUntil([this] { return !ctrl->touchBlocker; }, seconds);
}

bool PuzzleFixture::BoardFull() const {
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      if (!ctrl->grid->layers(x, y)) continue;
      const BlockHandler* b = At(x, y);
      if (!b || b->moveType != MoveDirectionType::NONE || !(b->point == Point(x, y))) return false;
    }
  return true;
}

std::string PuzzleFixture::Events() const {
  std::string out;
  for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
  return out;
}

std::set<std::string> PuzzleFixture::MissingPictures() const {
  std::set<std::string> missing;
  const auto check = [&missing](const std::string& collection, const std::string& name) {
    if (!name.empty() && !engine::SpriteLibrary::Current().Find(collection, name))
      missing.insert(collection + "/" + name);
  };
  for (engine::Renderer* r : engine::RenderRegistry::Of(&app->app())->Renderers()) {
    if (!r->isActiveAndEnabled()) continue;
    if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) check(s->collection, s->spriteName);
    else if (auto* k = dynamic_cast<engine::SkeletonAnimation*>(r)) check(k->collection, k->spriteName);
  }
  return missing;
}

Data::GameDataRecord& PuzzleFixture::GameRecord() {
  return foundation::DataContainer<Data::Root>::Data()->gamedata->record();
}

}  // namespace board::test
