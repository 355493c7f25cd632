// A level's board as the player sees it, rendered headless: cells where the level has
// them, the backdrop through its notches and holes, and the dashed frame along the
// contours, scrolling.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "src/board/outline/DashBound.h"
#include "src/board/outline/JewelToolMesh.h"
#include "src/board/outline/tests/OutlineFixture.h"

namespace board::test {
namespace {

using engine::Vec3;

// The level's layer map, top row first: '.' an EMPTY layer. Notched corners, a hole in
// the middle and a wider one above it.
const std::vector<std::string> kLevel = {
    ".#######.",
    "#########",
    "##..#####",
    "#########",
    "####.####",
    "#########",
    "#########",
    "#########",
    ".#######.",
};

constexpr uint32_t kCellA = 0xe9e1f7, kCellB = 0xdcd1ef;

struct Rgb {
  int r, g, b;
};
Rgb Split(uint32_t p) { return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)}; }
// The cream of the dashes, and not the lilac of the cells.
bool IsDash(uint32_t p) {
  Rgb c = Split(p);
  return c.r > 0xe8 && c.g > 0xd8 && c.b > 0x90 && c.b < 0xe8;
}

class OutlinePictureTest : public OutlineFixture {
 protected:
  OutlinePictureTest() : renderer(t.app()) {
    t.app().SetScreenSize(360, 640);
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;  // 9 world units across, 40 pixels each
    // The play scene's cell size for this screen.
    const float c = (9 - 0.3f) / 9;
    Coordinate::sizeX = 0.98f * c;
    Coordinate::sizeY = c;
    dir = std::filesystem::temp_directory_path() / ("ninefold-outline-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~OutlinePictureTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Lays the level out the way the controller does: cell views, then the frame at the
  // centre of cell (0, 0) around every cell that is not EMPTY.
  DashBound* LayOut() {
    engine::Object* board = engine::Object::Create("Board");
    std::vector<Point> cells = Cells(kLevel);
    for (const Point& p : cells) {
      engine::Object* o = engine::Object::Create("Layer", board);
      Vec3 at = Coordinate::PuzzleToWorld(p);
      o->transform().SetLocalPosition({at.x, at.y, -(0.001f * p.x + 0.01f * p.y)});
      auto* s = o->AddComponent<engine::SpriteRenderer>();
      s->SetSprite("board", (p.x + p.y) % 2 ? "cell_b" : "cell_a");
      s->size = {Coordinate::sizeX, Coordinate::sizeY};
    }
    engine::Object* frameObject = engine::Templates::Instantiate(OutlineTemplates::kFrameTemplate, board);
    auto* frame = frameObject->GetComponent<DashBound>();
    frame->RemoveMeshMasks();
    frameObject->transform().SetLocalPosition(Coordinate::PuzzleToWorld(Point{0, 0}));
    frame->SetBlockPositions(cells, true);
    frame->AnimateTex();
    return frame;
  }

  engine::Image Shot(const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(t.app().Screenshot(path));
    engine::Image img = engine::LoadPng(path);
    // Kept beside the build for a look at it.
    std::error_code ec;
    std::filesystem::copy_file(path, std::string(NINEFOLD_BINARY_DIR) + "/outline-" + name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    return img;
  }

  uint32_t At(const engine::Image& img, Vec3 world) const {
    Vec3 s = camera->WorldToScreenPoint(world);
    int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
    return img.At(x, y) & 0xFFFFFFu;
  }
  uint32_t AtCell(const engine::Image& img, int x, int y) const { return At(img, Coordinate::PuzzleToWorld(Point{x, y})); }

  // Which pixels along a horizontal run are dashes.
  std::vector<bool> DashesAlong(const engine::Image& img, float y, float x0, float x1) const {
    std::vector<bool> out;
    for (float x = x0; x <= x1; x += 1.0f / 40) out.push_back(IsDash(At(img, {x, y, 0})));
    return out;
  }

  engine::HeadlessRenderer renderer;
  engine::Camera* camera = nullptr;
  std::filesystem::path dir;
};

TEST_F(OutlinePictureTest, CellsWhereTheLevelHasThemTheBackdropThroughNotchesAndHoles) {
  ASSERT_TRUE(renderer.ok());
  LayOut();
  t.RunFrames(1);
  engine::Image img = Shot("level.png");
  ASSERT_FALSE(img.empty());
  const uint32_t backdrop = At(img, {0, 7, 0});  // far above the board

  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
      const bool isCell = kLevel[8 - y][x] == '#';
      EXPECT_EQ(AtCell(img, x, y), isCell ? ((x + y) % 2 ? kCellB : kCellA) : backdrop);
    }
  }
}

TEST_F(OutlinePictureTest, TheDashedFrameRunsAlongTheContoursAndScrolls) {
  LayOut();
  t.RunFrames(1);
  engine::Image img = Shot("level.png");
  const float bx = Coordinate::sizeX, by = Coordinate::sizeY;
  const uint32_t backdrop = At(img, {0, 7, 0});

  // The top side: its centre line stands 0.12345679 of a cell above the top row.
  const float topLine = Coordinate::PuzzleToWorld(Point{0, 8}).y + by * (0.5f + 0.12345679f);
  const float x0 = Coordinate::PuzzleToWorld(Point{2, 8}).x, x1 = Coordinate::PuzzleToWorld(Point{6, 8}).x;
  std::vector<bool> before = DashesAlong(img, topLine, x0, x1);
  // A textured batch cut at a texture seam once came out a rounding error outside 0..1
  // and the renderer dropped the whole frame.
  ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](bool b) { return b; })) << "no dashes along the top side";
  const auto dashes = std::count(before.begin(), before.end(), true);
  EXPECT_GT(dashes, static_cast<long>(before.size() / 4)) << "dashes along the top";
  EXPECT_LT(dashes, static_cast<long>(before.size() * 3 / 4)) << "gaps between them";
  // Between dashes: the backing up to the line's middle, the backdrop beyond it.
  int gapsSeen = 0;
  // (Pixels next to a dash may be blended with it.)
  for (size_t i = 2; i + 2 < before.size(); ++i) {
    if (before[i - 2] || before[i - 1] || before[i] || before[i + 1] || before[i + 2]) continue;
    const float x = x0 + i / 40.0f;
    const uint32_t inside = At(img, {x, topLine - 0.04f, 0}), outside = At(img, {x, topLine + 0.04f, 0});
    if (IsDash(inside) || IsDash(outside)) continue;
    ++gapsSeen;
    EXPECT_NE(inside, backdrop) << "backing at x " << x;
    EXPECT_EQ(outside, backdrop) << "backdrop at x " << x;
  }
  EXPECT_GT(gapsSeen, 0);

  // Both holes are framed: dashes inside them, 0.06 of a cell in from their sides.
  const float holeLeft = Coordinate::PuzzleToWorld(Point{3, 4}).x + bx * (0.5f + 0.06f);
  const float wideHoleBottom = Coordinate::PuzzleToWorld(Point{2, 5}).y + by * (0.5f + 0.12345679f);
  int holeDashes = 0, wideHoleDashes = 0;
  for (float d = -0.3f; d <= 0.3f; d += 1.0f / 40) {
    holeDashes += IsDash(At(img, {holeLeft, Coordinate::PuzzleToWorld(Point{4, 4}).y + d, 0}));
    wideHoleDashes += IsDash(At(img, {Coordinate::PuzzleToWorld(2.5f, 6).x + 2 * d, wideHoleBottom, 0}));
  }
  EXPECT_GT(holeDashes, 0);
  EXPECT_GT(wideHoleDashes, 0);
  EXPECT_EQ(TLPool::GetUsingItems(JewelToolMesh::kMaskItem).size(), 2u);
  EXPECT_EQ(TLPool::GetUsingItems(JewelToolMesh::kFillItem).size(), 1u);

  // Half a second later the dashes have moved on; a whole second later they are back.
  t.RunFrames(30);
  std::vector<bool> half = DashesAlong(Shot("level-half.png"), topLine, x0, x1);
  EXPECT_NE(half, before);
  t.RunFrames(30);
  std::vector<bool> whole = DashesAlong(Shot("level-whole.png"), topLine, x0, x1);
  EXPECT_EQ(whole, before);
}

}  // namespace
}  // namespace board::test
