#include "src/game/duel/tests/MatchFixture.h"

#include "engine/core/Time.h"
#include "src/board/core/BlockKind.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/outline/OutlineTemplates.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/Root.h"
#include "src/game/duel/MatchPuzzleCtrlBuilder.h"

namespace game::test {

namespace {

BlockColor ColourOf(char ch) {
  switch (ch) {
    case 'B': return BlockColor::BLUE;
    case 'R': return BlockColor::RED;
    case 'P': return BlockColor::PINK;
    case 'Y': return BlockColor::YELLOW;
    case 'G': return BlockColor::GREEN;
    case 'O': return BlockColor::ORANGE;
    default: return BlockColor::RANDOM;
  }
}

char CellOf(const std::vector<std::string>& rows, int32_t x, int32_t y) {
  return rows[static_cast<size_t>(8 - y)][static_cast<size_t>(x)];
}

}  // namespace

std::shared_ptr<Data::LevelData> Layout(const std::vector<std::string>& rows) {
  auto level = std::make_shared<Data::LevelData>();
  level->key = "levelData.duel";
  level->touchLimit = 20;
  std::vector<Data::LayerInfo> layers(81);
  std::vector<Data::BlockInfo> blocks(81, Data::BlockInfo(static_cast<int32_t>(BlockType::NORMAL), 0, 0, 0));
  std::vector<Data::DirectionInfo> directions(81);
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      const auto i = static_cast<size_t>(y + 9 * x);
      const char ch = CellOf(rows, x, y);
      if (ch == '.') layers[i].layerType = static_cast<int32_t>(board::LayerType::EMPTY);
      if (ch == 'u') directions[i].directionType = static_cast<int32_t>(board::DirectionType::UP);
      if (ch == 'w') blocks[i].blockType = static_cast<int32_t>(BlockType::WATER);
    }
  level->layerInfo = layers;
  level->blockInfo = blocks;
  level->directionInfo = directions;
  return level;
}

std::shared_ptr<Data::LevelData> FullLayout() { return Layout(std::vector<std::string>(9, "ooooooooo")); }

std::vector<std::string> Checker(const std::vector<std::pair<Point, char>>& extra) {
  std::vector<std::string> rows;
  for (int32_t r = 8; r >= 0; --r) {
    std::string row;
    for (int32_t x = 0; x < 9; ++x) row += (x + r) % 2 ? 'B' : 'Y';
    rows.push_back(row);
  }
  for (const auto& [p, ch] : extra) rows[static_cast<size_t>(8 - p.y)][static_cast<size_t>(p.x)] = ch;
  return rows;
}

std::vector<std::string> OwnersBelow(int32_t firstOpponentRow) {
  std::vector<std::string> rows;
  for (int32_t r = 8; r >= 0; --r) rows.emplace_back(9, r >= firstOpponentRow ? 'x' : 'm');
  return rows;
}

void MatchFixture::SetUp() {
  events.clear();
  times.clear();
  app = std::make_unique<engine::test::TestApp>();
  board::ViewTemplates::Register();
  board::OutlineTemplates::Register();
  board::EffectTemplates::Register();
  auto root = std::make_shared<Data::Root>();
  root->gamedata->key = "gamedata";
  foundation::DataContainer<Data::Root>::SetStaticInstance(root);
  ctrl = MatchPuzzleCtrlBuilder::Build();
  const auto record = [this](std::string e) {
    events.push_back(std::move(e));
    times.push_back(engine::Time::time());
  };
  ctrl->onPuzzleClear.Subscribe([record] { record("clear"); });
  ctrl->onPuzzleFail.Subscribe([record] { record("fail"); });
  ctrl->onRemainCount.Subscribe([record](int32_t n) { record("remain:" + std::to_string(n)); });
  ctrl->onUseItem.Subscribe([record](UseItem i, bool) { record("item:" + std::to_string(static_cast<int>(i))); });
  ctrl->onTouchCount.Subscribe([record](int32_t n) { record("touch:" + std::to_string(n)); });
  ctrl->onTurnRibbon.Subscribe([record](bool player) { record(player ? "ribbon:player" : "ribbon:opponent"); });
  ctrl->onShareInit.Subscribe([record](int32_t joy, int32_t mevil) {
    record("shareInit:" + std::to_string(joy) + "/" + std::to_string(mevil));
  });
  ctrl->onShareProgress.Subscribe([record](int32_t joy, int32_t mevil) {
    record("share:" + std::to_string(joy) + "/" + std::to_string(mevil));
  });
  ctrl->onOpponentFinger.Subscribe([this, record](Point p) {
    lastFinger = p;
    record("finger:" + p.ToString());
  });
  ctrl->onComboWord.Subscribe([record](const std::string& word) { record("combo:" + word); });
}

void MatchFixture::TearDown() {
  ctrl = nullptr;
  app.reset();
  foundation::DataContainer<Data::Root>::ResetForTesting();
}

void MatchFixture::Deal(std::shared_ptr<Data::LevelData> level, MatchLevelInfo info, bool tutorial) {
  ctrl->LoadLevel(std::move(level), info, tutorial);
  ASSERT_TRUE(app->RunUntil([this] { return !ctrl->touchBlocker || ctrl->IsEnded(); }, 5))
      << "the duel never opened";
  events.clear();
  times.clear();
}

void MatchFixture::Paint(const Picture& picture) {
  board::BlockGrid& grid = *ctrl->grid;
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      if (!grid.layers(x, y)) continue;
      if (!picture.owners.empty()) {
        const char o = CellOf(picture.owners, x, y);
        if (o == 'm' || o == 'x')
          grid.CreateLayer(Point(x, y),
                           Data::LayerInfo(static_cast<int32_t>(o == 'x' ? board::LayerType::JAM : board::LayerType::NONE)),
                           board::BlockSinkerDirection::NONE);
      }
      const BlockColor c = ColourOf(CellOf(picture.colours, x, y));
      if (c != BlockColor::RANDOM)
        grid.CreateBlock(ctrl->gameObject(), Point(x, y),
                         Data::BlockInfo(static_cast<int32_t>(BlockType::NORMAL), 0, 0, static_cast<int32_t>(c)),
                         ctrl->currentRate, false);
    }
  for (const Picture::Item& item : picture.items)
    grid.CreateBlock(ctrl->gameObject(), item.at,
                     Data::BlockInfo(static_cast<int32_t>(BlockType::ITEM), static_cast<int32_t>(item.kind), 0,
                                     static_cast<int32_t>(item.colour)),
                     ctrl->currentRate, false);
  grid.SetBlockState();
  ctrl->hintBlocksList = grid.GetHintLists();
}

board::BlockHandler* MatchFixture::At(int32_t x, int32_t y) const { return ctrl->grid->ExtantAt(x, y); }

board::LayerType MatchFixture::OwnerAt(int32_t x, int32_t y) const {
  const board::LayerHandler* layer = ctrl->grid->layers(x, y).get();
  return layer ? static_cast<board::LayerType>(layer->info.layerType) : board::LayerType::EMPTY;
}

std::vector<std::string> MatchFixture::Owners() const {
  std::vector<std::string> rows;
  for (int32_t y = 8; y >= 0; --y) {
    std::string row;
    for (int32_t x = 0; x < 9; ++x) {
      const board::LayerType o = OwnerAt(x, y);
      row += o == board::LayerType::JAM ? 'x' : o == board::LayerType::NONE ? 'm' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

bool MatchFixture::Tap(int32_t x, int32_t y) {
  board::BlockHandler* b = At(x, y);
  if (!b) return false;
  b->TouchDownBlock(nullptr);
  b->TouchUpBlock(nullptr);
  b->TouchBlock(nullptr);
  return true;
}

bool MatchFixture::RunToHandOver(double seconds) {
  const int ribbons = Count("ribbon:");
  const int fingers = Count("finger:");
  app->Step();
  return app->RunUntil(
      [&] {
        return ctrl->IsEnded() || !ctrl->touchBlocker || Count("ribbon:") > ribbons || Count("finger:") > fingers;
      },
      seconds);
}

int MatchFixture::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& e : events)
    if (e.rfind(prefix, 0) == 0) ++n;
  return n;
}

double MatchFixture::LastTime(const std::string& prefix) const {
  for (size_t i = events.size(); i-- > 0;)
    if (events[i].rfind(prefix, 0) == 0) return times[i];
  return -1;
}

std::string MatchFixture::Events() const {
  std::string out;
  for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
  return out;
}

}  // namespace game::test
