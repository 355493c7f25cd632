// Named materials reach the screen: their tint, a mesh's main texture, and a text's
// outline and bold face; a change to a shared material redraws what holds it.
#include <unistd.h>

#include <memory>

#include "engine/backend/TextOutline.h"
#include "engine/backend/tests/RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

class MaterialPixelTest : public RenderFixture {
 protected:
  TextMesh* Text(const char* words, std::shared_ptr<Material> look) {
    auto* text = Object::Create("text")->AddComponent<TextMesh>();
    text->text = words;
    text->size = 1.5f;
    text->SetSharedMaterial(std::move(look));
    return text;
  }
  // Pixels whose colour is (near) `rgb`.
  static int Count(const Image& img, uint32_t rgb) {
    int n = 0;
    for (uint32_t p : img.pixels) {
      const int dr = static_cast<int>((p >> 16) & 255) - static_cast<int>((rgb >> 16) & 255);
      const int dg = static_cast<int>((p >> 8) & 255) - static_cast<int>((rgb >> 8) & 255);
      const int db = static_cast<int>(p & 255) - static_cast<int>(rgb & 255);
      n += dr * dr + dg * dg + db * db < 40 * 40;
    }
    return n;
  }
  static std::shared_ptr<Material> Look(const char* name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    return m;
  }
};

TEST_F(MaterialPixelTest, AnOutlineRingsTheGlyphsInItsColourAndBoldWidensThem) {
  auto plain = Text("HI", nullptr);
  const Image bare = Shot();
  EXPECT_EQ(Count(bare, kRed), 0);
  const int white = Count(bare, 0xFFFFFF);
  ASSERT_GT(white, 20);

  auto outline = Look("outline");
  outline->outlineWidth = 0.15f;
  outline->outlineColor = {1, 0, 0, 1};
  plain->SetSharedMaterial(outline);
  const Image ringed = Shot();
  EXPECT_GT(Count(ringed, kRed), white / 2) << "a red ring round the letters";
  EXPECT_GE(Count(ringed, 0xFFFFFF), white * 9 / 10) << "the letters stay on top";

  auto bold = Look("bold");
  bold->bold = true;
  plain->SetSharedMaterial(bold);
  EXPECT_GT(Count(Shot(), 0xFFFFFF), white * 11 / 10);
}

TEST_F(MaterialPixelTest, AMaterialTintsAndLendsAMeshItsMainTexture) {
  auto* s = Sprite("red", {-2, 0, 0});
  auto half = Look("half");
  half->color = {0.5f, 1, 1, 1};
  s->SetSharedMaterial(half);
  auto* m = Object::Create("quad")->AddComponent<MeshRenderer>();
  m->transform().SetPosition({2, 0, 0});
  m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  auto textured = Look("green");
  textured->textureCollection = "test";
  textured->texture = "green";
  m->SetSharedMaterial(textured);
  Image img = Shot();
  EXPECT_NEAR(static_cast<int>(At(img, camera, {-2, 0, 0}) >> 16), 128, 2);
  EXPECT_EQ(At(img, camera, {2, 0, 0}), kGreen);

  // The same material changed in place: what holds it is drawn anew.
  for (int i = 0; i < 4; ++i) Shot();
  half->color = {0, 0, 0, 1};
  EXPECT_EQ(At(Shot(), camera, {-2, 0, 0}), kBlack);
}

TEST(TextOutlineTest, TheMaskGrowsEveryGlyphPixelByTheRadius) {
  Image dot;
  dot.width = dot.height = 3;
  dot.pixels.assign(9, 0);
  dot.pixels[4] = 0xFFFFFFFFu;  // the middle pixel
  const Image ring = OutlineMask(dot, 2);
  ASSERT_EQ(ring.width, 7);
  ASSERT_EQ(ring.height, 7);
  EXPECT_EQ(ring.At(3, 3) >> 24, 255u);
  EXPECT_EQ(ring.At(1, 3) >> 24, 255u) << "two pixels to the left";
  EXPECT_EQ(ring.At(3, 5) >> 24, 255u) << "two pixels below";
  EXPECT_EQ(ring.At(0, 0) >> 24, 0u) << "the far corner is outside the disc";
  EXPECT_EQ(ring.At(3, 3) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_TRUE(OutlineMask(dot, 0).empty());
}

TEST_F(MaterialPixelTest, TextBoundsAreMeasuredWithTheBackEndsGlyphs) {
  auto* text = Text("WWWW", nullptr);
  const Vec2 measured = MeasureText(*text);
  EXPECT_GT(measured.x, 3 * text->size) << "four wide capitals";
  EXPECT_LT(measured.x, 6 * text->size);
  EXPECT_GT(measured.y, text->size * 0.9f);
}

}  // namespace
}  // namespace engine::test
