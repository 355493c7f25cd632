// The board's effects as the player sees them, rendered headless over a board of jewels:
// a big bomb's blast, a cube's beams, a rocket's sweeps and jewel bursts, and the same
// board once they have all gone.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/effects/BlockAnimation.h"
#include "src/board/effects/tests/EffectTestKit.h"

namespace board::test {
namespace {

using engine::Vec3;

struct Rgb {
  int r, g, b;
};
// Takes the colour from the low 24 bits, red highest, and drops the byte above them: 0xFF8040
// gives 255, 128, 64.
Rgb Split(uint32_t p) { return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)}; }

class EffectPictureTest : public EffectTest {
 protected:
  // The base set-up comes first, because the app it provides is needed for the screen size and the
  // renderer. The cell size is shared static state, set here before anything is placed by it.
  void SetUp() override {
    EffectTest::SetUp();
    Coordinate::sizeX = 0.88f;
    Coordinate::sizeY = 0.9f;
    t().app().SetScreenSize(360, 640);
    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -20});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    renderer = std::make_unique<engine::HeadlessRenderer>(t().app());
  }
  void TearDown() override {
    // The renderer was built on the app, so it goes before the base fixture is torn down.
    renderer.reset();
    EffectTest::TearDown();
  }

  // Cells and jewels the way the board draws them, colours in bands.
  void LayOutBoard() {
    static const char* jewels[] = {"block_blue", "block_red", "block_purple", "block_yellow", "block_green",
                                   "block_orange"};
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        const Vec3 at = Coordinate::PuzzleToWorld(foundation::Point{x, y});
        engine::Object* cell = engine::Object::Create("cell");
        // Gives each cell a depth of its own, from 0 to -0.088, so no two tie. The jewels begin at
        // -0.5, nearer to the camera at z = -20 than any cell.
        cell->transform().SetPosition({at.x, at.y, -(0.001f * x + 0.01f * y)});
        auto* c = cell->AddComponent<engine::SpriteRenderer>();
        c->SetSprite("board", (x + y) % 2 ? "cell_b" : "cell_a");
        c->size = {Coordinate::sizeX, Coordinate::sizeY};
        engine::Object* jewel = engine::Object::Create("jewel");
        jewel->transform().SetPosition({at.x, at.y, -0.5f - 0.01f * y});
        jewel->transform().SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, 1});
        // Bands are two columns wide and three rows high. At (8, 8) the index is (4 + 2) % 6 = 0,
        // so it wraps round to blue.
        jewel->AddComponent<engine::SpriteRenderer>()->SetSprite("board", jewels[(x / 2 + y / 3) % 6]);
      }
  }

  engine::Image Shot(const std::string& name) {
    engine::Image img = renderer->Capture();
    // Kept beside the build for a look at it.
    engine::SavePng(img, std::string(NINEFOLD_BINARY_DIR) + "/effects-" + name);
    return img;
  }
  // Colour of the pixel that shows a world point. Screen y counts up from the bottom and image
  // rows count down from the top, hence the flip: in 640 rows, screen y 0 is row 639. A point off
  // the picture gives black, which fails the brightness checks.
  Rgb At(const engine::Image& img, Vec3 world) const {
    Vec3 s = camera->WorldToScreenPoint(world);
    int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {0, 0, 0};
    return Split(img.At(x, y));
  }
  // The default z of -6 puts an effect in front of the jewels, which lie between -0.5 and -0.58.
  static Vec3 Cell(int x, int y, float z = -6) {
    Vec3 at = Coordinate::PuzzleToWorld(foundation::Point{x, y});
    return {at.x, at.y, z};
  }

  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
};

TEST_F(EffectPictureTest, EffectsShowWhilePlayingAndLeaveTheBoardAsItWas) {
  ASSERT_TRUE(renderer->ok());
  LayOutBoard();
  t().RunFrames(1);
  // The reference for both comparisons below, so it has to be taken before the first effect is
  // spawned.
  const engine::Image before = Shot("before.png");
  ASSERT_FALSE(before.empty());

  BlockAnimation::BombCrash(Cell(2, 6), BlockItem::BIGBOMB);
  const Vec3 cube = Cell(6, 6, -3.5f);
  for (foundation::Point target : {foundation::Point{8, 1}, foundation::Point{4, 1}, foundation::Point{7, 3}})
    BlockAnimation::CubeCrash(cube, Cell(target.x, target.y, -3.5f), 0.2f);
  BlockAnimation::RocketCrash({1, 2}, Cell(1, 2), BlockItem::COLROW, true);
  for (int x = 4; x < 9; ++x) BlockAnimation::NormalCrash(Cell(x, 7), static_cast<BlockColor>(1 + x % 6));
  BlockAnimation::IceCrash(Cell(0, 8));
  BlockAnimation::DrillCrash(Cell(6, 0));
  // At 0.4 s the beams, delayed by 0.2 s, are at full length and the blast, which lasts 0.84 s, is
  // still burning.
  t().RunFor(0.4);
  const engine::Image playing = Shot("playing.png");

  // The big blast's middle is fire, the beam's middle is light, and the bursts cover
  // their jewels in places.
  Rgb blast = At(playing, Cell(2, 6) + Vec3{0.3f, 0, 0});
  EXPECT_GT(blast.r, 220);
  EXPECT_LT(blast.b, 190);
  // Sampled halfway between the cube and its target at (4, 1), a spot that is lit only if the beam
  // points the right way.
  Rgb beam = At(playing, Vec3::Lerp(cube, Cell(4, 1, -3.5f), 0.5f));
  EXPECT_GT(beam.g, 200);
  EXPECT_GT(beam.b, 200);
  int changed = 0;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) changed += before.At(x, y) != playing.At(x, y);
  // At least a fiftieth of the picture must differ: for 360 x 640 that is more than 4608 pixels.
  EXPECT_GT(changed, before.width * before.height / 50);

  // The clock reaches 2.4 s. The beams end at 0.2 + 0.84 = 1.04 s and the longest-lived bursts at
  // 1.5 s.
  t().RunFor(2.0);
  const engine::Image after = Shot("after.png");
  int left = 0;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) left += before.At(x, y) != after.At(x, y);
  // Not one pixel may differ. The board itself does not move, so any difference comes from an
  // effect.
  EXPECT_EQ(left, 0) << "an effect left something on the board";
  EXPECT_EQ(WidgetEffectsLeft(), 0);
  EXPECT_EQ(InUseAll(), 0);
}

}  // namespace
}  // namespace board::test
