#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/ext/AotSafe.h"
#include "src/foundation/ext/Layers.h"
#include "src/foundation/ext/LayoutRectExtension.h"
#include "src/foundation/ext/ObjectExt.h"
#include "src/foundation/ext/TLTool.h"
#include "src/foundation/ext/TextLabelExtension.h"
#include "src/foundation/ext/Texture2DExtension.h"
#include "src/foundation/ext/TransformExt.h"
#include "src/foundation/ext/TransformExtension.h"

using engine::Vec3;
using foundation::Color32;
using foundation::Texture2D;
using SvcModule::Core::TLTool;

namespace {

struct Tag : engine::Component {};

// A picture whose every pixel says where it came from: r = x, g = y, b = id, a = 255.
Texture2D Labelled(int w, int h, uint8_t id) {
  Texture2D t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), id, 255});
  return t;
}

}  // namespace

TEST(TransformExtTest, SingleComponentEdits) {
  engine::test::TestApp app;
  auto& tr = engine::Object::Create("o")->transform();
  struct Case { std::function<void(engine::Transform&)> edit; Vec3 position; Vec3 scale; };
  const Case cases[] = {
      {[](auto& t) { Tollary::TransformExt::SetLocalPositionZ(t, -1); }, {2, 3, -1}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::SetLocalPositionX(t, 9); }, {9, 3, 5}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::SetLocalPositionY(t, 8); }, {2, 8, 5}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::SetLocalPositionXY(t, 7, 6); }, {7, 6, 5}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::AddLocalPositionX(t, -2); }, {0, 3, 5}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::AddLocalPositionY(t, 0.5f); }, {2, 3.5f, 5}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::AddLocalPositionZ(t, 1); }, {2, 3, 6}, {1, 1, 3}},
      {[](auto& t) { Tollary::TransformExt::SetLocalScaleXY(t, 2, 2); }, {2, 3, 5}, {2, 2, 3}},
  };
  for (const auto& c : cases) {
    tr.SetLocalPosition({2, 3, 5});
    tr.SetLocalScale({1, 1, 3});
    c.edit(tr);
    EXPECT_EQ(tr.localPosition(), c.position);
    EXPECT_EQ(tr.localScale(), c.scale);
  }
}

TEST(TransformExtTest, NamesPathsLayersAndReset) {
  engine::test::TestApp app;
  auto* a = engine::Object::Create("A");
  auto* b = engine::Object::Create("B", a);
  auto* c = engine::Object::Create("C", b);
  auto* d = engine::Object::Create("D", a);
  c->AddComponent<Tag>();
  using SvcModule::Utility::TransformExtension;
  EXPECT_EQ(TransformExtension::GetFullName(c->transform()), "A/B/C");
  EXPECT_EQ(TransformExtension::GetFullName(a->transform()), "A");

  EXPECT_EQ(Tollary::TransformExt::GetChildComponentNamed<Tag>(a->transform(), "B/C"), c->GetComponent<Tag>());
  EXPECT_EQ(Tollary::TransformExt::GetChildComponentNamed<Tag>(a->transform(), "B/X"), nullptr);
  EXPECT_EQ(Tollary::TransformExt::GetChildComponentNamed<Tag>(a->transform(), "D"), nullptr);  // no such component

  TransformExtension::ChangeLayersRecursively(a->transform(), 3);
  for (auto* o : {a, b, c, d}) EXPECT_EQ(o->layer, 3);
  TransformExtension::ChangeLayersRecursively(b->transform(), "UI");
  EXPECT_EQ(b->layer, 5);
  EXPECT_EQ(c->layer, 5);
  EXPECT_EQ(d->layer, 3);
  foundation::Layers::SetLayerName(9, "Board");
  TransformExtension::ChangeLayersRecursively(a->transform(), "Board");
  EXPECT_EQ(c->layer, 9);
  TransformExtension::ChangeLayersRecursively(a->transform(), "NoSuchLayer");
  EXPECT_EQ(a->layer, 9);  // unknown name: logged, unchanged
  EXPECT_TRUE(app.log().Contains("NoSuchLayer"));
  EXPECT_EQ(foundation::Layers::NameToLayer(""), -1);

  b->transform().SetLocalPosition({1, 2, 3});
  b->transform().SetLocalScale({4, 5, 6});
  b->transform().SetLocalEulerAngles({0, 0, 30});
  TransformExtension::SetDefault(b->transform());
  EXPECT_EQ(b->transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(b->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(b->transform().localEulerAngles(), Vec3(0, 0, 0));
}

TEST(LayoutRectExtensionTest, BoundsFromCorners) {
  auto b = SvcModule::Utility::LayoutRectExtension::GetBounds({Vec3{0, 0, 7}, Vec3{0, 2, 7}, Vec3{4, 2, 7}, Vec3{4, 0, 7}});
  EXPECT_EQ(b.center, Vec3(2, 1, 0));
  EXPECT_EQ(b.extents, Vec3(2, 1, 0));
  EXPECT_EQ(b.size(), Vec3(4, 2, 0));
}

TEST(TextLabelExtensionTest, SortingOrderAndMissingRenderer) {
  engine::test::TestApp app;
  auto* text = engine::Object::Create("t")->AddComponent<engine::TextMesh>();
  using SvcModule::Utility::TextLabelExtension;
  TextLabelExtension::SetSortingOrder(text, 12);
  EXPECT_EQ(text->sortingOrder, 12);
  EXPECT_EQ(TextLabelExtension::GetSortingOrder(text, 99), 12);
  TextLabelExtension::SetSortingOrder(nullptr, 3);
  EXPECT_EQ(TextLabelExtension::GetSortingOrder(nullptr, 3), 0);
  EXPECT_EQ(app.log().Count("MeshRenderer"), 2);
}

TEST(TextureHelpersTest, ColourPackingTable) {
  struct Case { uint32_t packed; Color32 bytes; };
  const Case cases[] = {
      {0xFF102030u, {16, 32, 48, 255}}, {67174915u, {1, 2, 3, 4}}, {0u, {0, 0, 0, 0}}, {0xFFFFFFFFu, {255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TLTool::UIntToColor(c.packed), c.bytes);
    EXPECT_EQ(TLTool::ColorToUInt(c.bytes), c.packed);
  }
}

TEST(TextureHelpersTest, TrimKeepsExactlyTheVisibleBlock) {
  Texture2D t(10, 10);
  for (int y = 3; y <= 4; ++y)
    for (int x = 2; x <= 5; ++x) t.SetPixel32(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 200});
  ASSERT_TRUE(SvcModule::Utility::Texture2DExtension::Trim(t));
  ASSERT_EQ(t.width(), 4);
  ASSERT_EQ(t.height(), 2);
  EXPECT_EQ(t.GetPixel32(0, 0), (Color32{2, 3, 0, 200}));
  EXPECT_EQ(t.GetPixel32(3, 1), (Color32{5, 4, 0, 200}));
  EXPECT_EQ(t.applyCount(), 0);  // the caller applies

  Texture2D dot(6, 6);
  dot.SetPixel32(5, 0, {9, 9, 9, 1});
  ASSERT_TRUE(SvcModule::Utility::Texture2DExtension::Trim(dot));
  EXPECT_EQ(dot.width(), 1);
  EXPECT_EQ(dot.height(), 1);
  EXPECT_EQ(dot.GetPixel32(0, 0), (Color32{9, 9, 9, 1}));

  engine::test::TestApp app;
  Texture2D clear(3, 3);
  EXPECT_FALSE(SvcModule::Utility::Texture2DExtension::Trim(clear));
  EXPECT_EQ(clear.width(), 3);
}

TEST(TextureHelpersTest, MergePlacesTexturesTopLeftFirst) {
  engine::test::TestApp app;
  Texture2D dest = TLTool::CreateDummyTexture(100, 100, engine::Color(1, 1, 1, 1));
  Texture2D A = Labelled(50, 50, 1), B = Labelled(50, 50, 2), C = Labelled(50, 50, 3), D = Labelled(50, 50, 4);
  std::vector<const Texture2D*> four{&A, &B, &C, &D};
  TLTool::MergeTexture2D(&dest, &four, 2, 2);
  EXPECT_EQ(dest.GetPixel32(0, 99).b, 1);   // top left
  EXPECT_EQ(dest.GetPixel32(99, 99).b, 2);  // top right
  EXPECT_EQ(dest.GetPixel32(0, 0).b, 3);    // bottom left
  EXPECT_EQ(dest.GetPixel32(99, 0).b, 4);   // bottom right
  EXPECT_EQ(dest.GetPixel32(60, 10), (Color32{10, 10, 4, 255}));  // no flip
  EXPECT_EQ(dest.applyCount(), 2);

  TLTool::MergeTexture2D(&dest, &four, 3, 3);  // cells of 33 x 33
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(dest.GetPixel32(99, i), Color32{}) << "right column, row " << i;
    EXPECT_EQ(dest.GetPixel32(i, 99), Color32{}) << "top row, column " << i;
  }
  EXPECT_EQ(dest.GetPixel32(0, 98).b, 1);
  EXPECT_EQ(dest.GetPixel32(0, 0), Color32{});  // no texture reached the bottom row of cells
}

TEST(TextureHelpersTest, MergeScalesByNearestSampling) {
  engine::test::TestApp app;
  Texture2D small = Labelled(25, 25, 7), big = Labelled(100, 100, 8);
  Texture2D dest(50, 50);
  std::vector<const Texture2D*> one{&small};
  TLTool::MergeTexture2D(&dest, &one, 1, 1);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(dest.GetPixel32(x, y), (Color32{uint8_t(x / 2), uint8_t(y / 2), 7, 255}));
  one = {&big};
  TLTool::MergeTexture2D(&dest, &one, 1, 1);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(dest.GetPixel32(x, y), (Color32{uint8_t(x * 2), uint8_t(y * 2), 8, 255}));
}

TEST(TextureHelpersTest, BadArgumentsAreAssertedOrRefused) {
  engine::test::TestApp app;
  Texture2D dest(4, 4);
  Texture2D A = Labelled(2, 2, 1);
  std::vector<const Texture2D*> five(5, &A);
  TLTool::MergeTexture2D(nullptr, &five, 2, 2);
  TLTool::MergeTexture2D(&dest, nullptr, 2, 2);
  TLTool::MergeTexture2D(&dest, &five, 0, 2);
  TLTool::ConvertToNonTransparent(nullptr);
  EXPECT_EQ(dest.applyCount(), 0);
  EXPECT_THROW(TLTool::MergeTexture2D(&dest, &five, 2, 2), std::out_of_range);
  EXPECT_EQ(dest.GetPixel32(0, 0), Color32{});  // nothing written
}

TEST(TextureHelpersTest, DummyTextureAndOpaqueCopy) {
  engine::test::TestApp app;
  Texture2D t = TLTool::CreateDummyTexture(3, 2, engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(t.width(), 3);
  EXPECT_EQ(t.applyCount(), 1);
  for (const auto& p : t.GetPixels32()) EXPECT_EQ(p, (Color32{255, 0, 0, 128}));
  TLTool::ConvertToNonTransparent(&t);
  for (const auto& p : t.GetPixels32()) EXPECT_EQ(p, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(t.applyCount(), 2);
  auto size = TLTool::GetScreenPixelSize();
  EXPECT_EQ(size.first, 720);
  EXPECT_EQ(size.second, 1280);
}

namespace {
class Hero {
 public:
  virtual ~Hero() = default;
  int Level() const { return level_; }
  void SetLevel(int v) { level_ = v; }
  std::string Title() const { return "hero"; }
  static void Register() {
    Tollary::ObjectExt::RegisterProperty<Hero, int>("Level", &Hero::Level, &Hero::SetLevel);
    Tollary::ObjectExt::RegisterProperty<Hero, std::string>("Title", &Hero::Title);
    Tollary::ObjectExt::RegisterField("hp_", &Hero::hp_);
  }
  int hp() const { return hp_; }

 private:
  int level_ = 1;
  int hp_ = 10;
};
}  // namespace

TEST(ObjectExtTest, NamedAccessByRunTimeType) {
  Hero::Register();
  Hero h;
  EXPECT_TRUE(Tollary::ObjectExt::HasProperty(h, "Level"));
  EXPECT_FALSE(Tollary::ObjectExt::HasProperty(h, "level"));  // case-sensitive
  EXPECT_FALSE(Tollary::ObjectExt::HasProperty(h, "hp_"));    // a field is not a property
  Tollary::ObjectExt::SetPropValue(h, "Level", 4);
  EXPECT_EQ(Tollary::ObjectExt::GetPropValue<int>(h, "Level"), 4);
  EXPECT_EQ(Tollary::ObjectExt::GetPropValue<std::string>(h, "Title"), "hero");
  Tollary::ObjectExt::SetFieldValue(h, "hp_", 3);
  EXPECT_EQ(h.hp(), 3);

  EXPECT_THROW(Tollary::ObjectExt::GetPropValue<int>(h, "Missing"), std::invalid_argument);
  EXPECT_THROW(Tollary::ObjectExt::SetFieldValue(h, "Missing", 1), std::invalid_argument);
  EXPECT_THROW(Tollary::ObjectExt::SetPropValue(h, "Title", std::string("x")), std::invalid_argument);  // no setter
  EXPECT_THROW(Tollary::ObjectExt::SetPropValue(h, "Level", std::string("x")), std::bad_any_cast);
  EXPECT_THROW(Tollary::ObjectExt::GetPropValue<double>(h, "Level"), std::bad_any_cast);

  // Through a base reference the object's own type is asked.
  Hero& asBase = h;
  EXPECT_EQ(Tollary::ObjectExt::GetPropValue<int>(asBase, "Level"), 4);
}

TEST(AotSafeTest, WalksUntypedSequences) {
  std::vector<int> seen;
  std::function<void(int)> collect = [&](int v) { seen.push_back(v); };
  Tollary::AotSafe::ForEach<int>(std::any(std::vector<std::any>{1, 2, 3}), collect);
  Tollary::AotSafe::ForEach<int>(std::any(std::vector<int>{4}), collect);
  Tollary::AotSafe::ForEach<int>(std::any{}, collect);  // absent: nothing
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_THROW(Tollary::AotSafe::ForEach<int>(std::any(5), collect), std::invalid_argument);
  EXPECT_THROW(Tollary::AotSafe::ForEach<int>(std::any(std::vector<std::any>{1, std::string("x")}), collect),
               std::bad_any_cast);
  EXPECT_THROW(Tollary::AotSafe::ForEach<int>(std::any(std::vector<std::any>{1}), {}), std::invalid_argument);
}
