#include "src/devtools/editor/tests/EditorFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/board/view/ViewTemplates.h"
#include "src/devtools/editor/LevelFolder.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/LevelPack.h"
#include "src/foundation/data/Root.h"
#include "src/game/scenes/Director.h"

namespace devtools::test {

using board::BlockType;

Data::BlockInfo Block(BlockType type, int32_t detail, int32_t life, int32_t colour) {
  return Data::BlockInfo(I(type), detail, life, colour);
}

Data::BlockInfo Blocker(board::BlockBlocker kind, int32_t life, int32_t colour) {
  return Block(BlockType::BLOCKER, I(kind), life, colour);
}

Data::BlockInfo Sinker(board::BlockSinker kind) { return Block(BlockType::SINKER, I(kind)); }

size_t Cell(int32_t x, int32_t y) { return static_cast<size_t>(y + 9 * x); }

Data::LevelData ValidLevel() {
  Data::LevelData l;
  l.touchLimit = 20;
  l.starCondition = std::vector<int32_t>{100, 200, 300};
  l.layerInfo = std::vector<Data::LayerInfo>(81);
  l.blockInfo = std::vector<Data::BlockInfo>(81, Block(BlockType::NORMAL));
  l.directionInfo = std::vector<Data::DirectionInfo>(81);
  Data::MissionInfo m;
  m.missionType = I(board::MissionType::BLOCK);
  m.type = I(BlockType::NORMAL);
  m.blockColor = I(board::BlockColor::BLUE);
  m.missionCount = 10;
  l.missionInfo = std::vector<Data::MissionInfo>{m};
  l.rate = std::vector<int32_t>{100, 100, 0, 100, 100, 0};
  l.easyRate = l.rate;
  l.author = "fixture";
  return l;
}

void EditorTest::SetUp() {
  static std::atomic<int> counter{0};
  root = fs::temp_directory_path() /
         ("nf_editor_" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1)));
  folder = root / "MASTER";
  fs::remove_all(root);
  fs::create_directories(folder);
  app = std::make_unique<engine::test::TestApp>();
  board::ViewTemplates::Register();
  foundation::DataContainer<Data::Root>::SetPostfix("MASTER");
  engine::Object* eye = engine::Object::Create("Camera");
  eye->transform().SetPosition({0, 0, -10});
  camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 9;  // 18 units high, 10.1 wide: the board and a margin
  h = engine::Object::Create("EditScene")->AddComponent<EditSceneHandler>();
  h->folder.root = root.string();
  h->editCtrl->viewCamera = camera;
  h->Enter();
}

void EditorTest::TearDown() {
  if (auto* director = game::Director::InstanceIfAny()) director->isEdit = false;
  h = nullptr;
  app.reset();
  foundation::DataContainer<Data::Root>::ResetForTesting();
  std::error_code ec;
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec, ec);
  fs::remove_all(root, ec);
}

void EditorTest::WriteFile(int32_t index, const std::string& text) {
  std::ofstream(folder / Data::LevelPack::LevelFileName(index), std::ios::binary) << text;
}

void EditorTest::WriteLevel(int32_t index, int32_t tag, int32_t stage) {
  Data::LevelData l = ValidLevel();
  l.touchLimit = tag;
  l.stage = stage < 0 ? index : stage;
  WriteFile(index, LevelFolder::LevelText(l));
}

std::optional<std::string> EditorTest::Bytes(int32_t index) const {
  const fs::path p = folder / Data::LevelPack::LevelFileName(index);
  if (!fs::is_regular_file(p)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<int32_t> EditorTest::Tag(int32_t index) const {
  const auto bytes = Bytes(index);
  if (!bytes) return std::nullopt;
  std::vector<std::string> errors;
  auto level = Data::LevelPack::ReadLevelText(*bytes, "tag", errors);
  return level ? std::optional<int32_t>(level->touchLimit) : std::nullopt;
}

std::vector<std::string> EditorTest::FolderEntries() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int32_t EditorTest::LayerAt(int32_t x, int32_t y) const {
  const board::LayerHandler* layer = Grid().layers(x, y).get();
  return layer ? layer->info.layerType : -1;
}

std::optional<Data::BlockInfo> EditorTest::BlockAt(int32_t x, int32_t y) const {
  const board::BlockHandler* block = Grid().blocks(x, y).get();
  return block ? std::optional<Data::BlockInfo>(block->info) : std::nullopt;
}

void EditorTest::Reenter() {
  h->Leave();
  h->Enter();
}

}  // namespace devtools::test
