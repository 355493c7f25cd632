// What the interface additions look like on screen: a tiled nine-slice and outlined
// texts in the three languages, drawn headless (the picture is kept in the build folder
// as interface-tiled-and-outlined.png).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestApp.h"
#include "src/scene/sprites/SlicedSprite.h"

namespace scene {
namespace {

using engine::Object;

constexpr const char* kTiles = R"({
  "pixelsPerUnit": 48,
  "sprites": {
    "tile": { "size": [48, 48], "border": [12, 12, 12, 12], "layers": [
      { "shape": "rect", "fill": "#9b7fd4" },
      { "shape": "rect", "center": [0.5, 0.5], "size": [0.5, 0.5], "fill": "#fdf8ff" },
      { "shape": "star", "points": 5, "inner": 0.5, "center": [0.5, 0.5], "size": [0.42, 0.42], "fill": "#ffc636" } ] }
  }
})";

engine::TextMesh* Outlined(const char* words, const char* font, float y, const std::shared_ptr<engine::Material>& look) {
  Object* o = Object::Create(words);
  o->transform().SetPosition({0, y, -1});
  auto* text = o->AddComponent<engine::TextMesh>();
  text->text = words;
  text->font = font;
  text->size = 0.45f;
  text->SetSharedMaterial(look);
  return text;
}

bool Gold(uint32_t p) {
  const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  return r > 220 && g > 170 && g < 230 && b < 120;
}

TEST(InterfacePictureTest, ATiledPanelAndOutlinedTextsInThreeLanguages) {
  engine::test::TestAppOptions o;
  o.screenWidth = 360;
  o.screenHeight = 640;  // 64 pixels to a unit
  engine::test::TestApp t(o);
  engine::HeadlessRenderer renderer(t.app());
  ASSERT_TRUE(renderer.ok());
  engine::SpriteLibrary::Current().AddCollection("tiles", kTiles);
  Object* camObject = Object::Create("cam");
  camObject->transform().SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = {0.42f, 0.33f, 0.62f, 1};

  // Four and a half middles across, two up; anchored at its centre, one unit above the middle.
  Object* panelObject = Object::Create("panel");
  panelObject->transform().SetPosition({0, 1.5f, 0});
  auto* panel = panelObject->AddComponent<SlicedSprite>();
  panel->borderLeft = panel->borderRight = panel->borderBottom = panel->borderTop = 0.25f;
  panel->dimensions = {24 + 24 * 4.5f, 24 + 24 * 2};
  panel->anchor = 4;
  panel->SetScale({1.6f, 1.6f, 1});
  panel->SetIsTiled(true);
  panel->SetSprite("tiles", "tile");

  auto look = std::make_shared<engine::Material>();
  look->name = "other_outline";
  look->outlineWidth = 0.12f;
  look->outlineColor = {0.17f, 0.10f, 0.30f, 1};
  Outlined("레벨 클리어!  별 3개", "Sans CJK Bold", -1.2f, look);
  Outlined("レベルクリア！  ★3", "Sans CJK Bold", -2.2f, look);
  Outlined("Level clear!  3 stars", "Sans Bold", -3.2f, look);
  t.Step();

  const engine::Image shot = renderer.Capture();
  ASSERT_FALSE(shot.empty());
  const std::string kept = std::string(NINEFOLD_BINARY_DIR) + "/interface-tiled-and-outlined.png";
  EXPECT_TRUE(engine::SavePng(shot, kept));

  // The upper row of middle tiles: a star at each whole tile's centre, 24 texture pixels
  // (0.8 units at scale 1.6) apart, the rows 0.4 units above and below the centre.
  const float tile = 0.5f * 1.6f, left = -(0.5f + 4.5f * 0.5f) * 1.6f / 2;
  for (int k = 0; k < 4; ++k) {
    const engine::Vec3 at = cam->WorldToScreenPoint({left + 0.25f * 1.6f + (k + 0.5f) * tile, 1.5f + tile / 2, 0});
    EXPECT_TRUE(Gold(shot.At(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y)))) << "tile " << k;
  }
  // The outline's dark colour rings the Korean line.
  int ring = 0;
  const engine::Vec3 line = cam->WorldToScreenPoint({0, -1.2f, 0});
  const int y0 = shot.height - 1 - static_cast<int>(line.y);
  for (int y = y0 - 25; y <= y0 + 25; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const uint32_t p = shot.At(x, y);
      ring += ((p >> 16) & 255) < 70 && ((p >> 8) & 255) < 50 && (p & 255) < 100;
    }
  EXPECT_GT(ring, 300);
}

}  // namespace
}  // namespace scene
