#pragma once
// A headless editor over a level folder of its own in a temporary directory: the model
// entered as its scene would enter it, a camera that shows the whole board, and helpers
// to paint, to make level records and to look at the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/BoardTypes.h"
#include "src/devtools/editor/EditSceneHandler.h"
#include "src/foundation/data/LevelData.h"

namespace engine {
class Camera;
}

namespace devtools::test {

namespace fs = std::filesystem;

template <class E>
constexpr int32_t I(E e) {
  return static_cast<int32_t>(e);
}

// A level the check and the data tool both accept: plain cells, jewels of random colour,
// falling down, the default weights, one mission.
Data::LevelData ValidLevel();
Data::BlockInfo Block(board::BlockType type, int32_t detail = 0, int32_t life = 0, int32_t colour = 0);
Data::BlockInfo Blocker(board::BlockBlocker kind, int32_t life = 0, int32_t colour = 0);
Data::BlockInfo Sinker(board::BlockSinker kind);
// Entry of cell (x, y) in a level's cell arrays.
size_t Cell(int32_t x, int32_t y);

class EditorTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Level files as the editor writes them; `tag` goes into touchLimit so a file's
  // content can be told apart.
  void WriteFile(int32_t index, const std::string& text);
  void WriteLevel(int32_t index, int32_t tag, int32_t stage = -1);
  // The bytes of level file `index`; none when it is missing.
  std::optional<std::string> Bytes(int32_t index) const;
  // touchLimit of level file `index`; none when it is missing.
  std::optional<int32_t> Tag(int32_t index) const;
  std::vector<std::string> FolderEntries() const;

  void Select(PaletteOp op) { ASSERT_TRUE(h->palette.Apply(op)) << EditPalette::Name(op); }
  board::BlockGrid& Grid() const { return *h->editCtrl->grid; }
  // Layer type of a cell, -1 without a layer view.
  int32_t LayerAt(int32_t x, int32_t y) const;
  // The block record of a cell; none without a block view.
  std::optional<Data::BlockInfo> BlockAt(int32_t x, int32_t y) const;
  // Re-enters the editor after the files changed (count, load the panel's level).
  void Reenter();

  std::unique_ptr<engine::test::TestApp> app;
  engine::Ref<engine::Camera> camera;
  EditSceneHandler* h = nullptr;
  fs::path root;
  fs::path folder;
};

}  // namespace devtools::test
