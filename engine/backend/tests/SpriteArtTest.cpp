// The game's own sprite collections: every name the board asks for exists and draws
// cleanly; a contact sheet of each collection is left in the build folder to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/backend/SpriteRasterizer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

std::vector<std::string> BoardNames() {
  const std::vector<std::string> colours = {"gray", "blue", "red", "purple", "yellow", "green", "orange"};
  const std::vector<std::string> letters = {"w", "b", "r", "p", "y", "g", "o"};
  const std::vector<std::string> lifeStems = {"stone", "lamp", "brooch", "shell", "harp", "cobra", "chest"};
  const std::vector<std::string> letterStems = {"timebomb", "magicpot", "cube", "potion"};
  const std::vector<std::string> letterLifeStems = {"stone", "quartz", "butterfly"};
  std::vector<std::string> names = {
      "firerocket_col", "firerocket_row", "tntbomb", "treasure_crown", "treasure_key", "treasure_pendant",
      "treasure_ring", "magicball", "ice", "silvercup_tray", "pouch", "mirror_on", "mirror_off", "potion_e",
      "bubble", "cage", "trap01", "trap02", "dustman", "jam", "silvercup", "goldbar", "harp_m", "butterfly_m",
      "mirror_m", "chest", "stone_0", "lamp_0", "shell_0"};
  for (auto& c : colours) {
    names.push_back("block_" + c);
    for (const char* s : {"_line", "_bomb", "_cube"}) names.push_back("block_" + c + s);
  }
  for (auto& l : letters) {
    names.push_back("block_state_" + l);
    for (auto& s : letterStems) names.push_back(s + "_" + l);
  }
  for (int life = 0; life <= 5; ++life) {
    for (auto& s : lifeStems) names.push_back(s + "_" + std::to_string(life));
    for (auto& s : letterLifeStems)
      for (auto& l : letters) names.push_back(s + "_" + l + "_" + std::to_string(life));
  }
  return names;
}

std::vector<std::string> UiNames() {
  std::vector<std::string> names = {"score_star", "score_star_on", "icon_check", "icon_fail"};
  for (const char* w : {"img_nice", "img_great", "img_awesome", "img_brilliant"})
    for (const char* lang : {"", "_jp", "_kr"}) names.push_back(std::string(w) + lang);
  return names;
}

TEST(SpriteArtTest, EveryNameTheBoardAndItsPanelsUseIsDrawn) {
  TestApp t;
  auto& lib = SpriteLibrary::Current();
  for (auto& [collection, names] : {std::pair{"board", BoardNames()}, std::pair{"ui", UiNames()}}) {
    for (auto& n : names) {
      EXPECT_TRUE(lib.Find(collection, n)) << collection << "/" << n;
      EXPECT_TRUE(lib.Find("", n)) << "(default) " << n;  // found without naming the collection
    }
  }
  EXPECT_FALSE(t.log().Contains("SpriteCollection"));  // no malformed entries anywhere
}

TEST(SpriteArtTest, JewelsOfDifferentColoursDifferInShape) {
  TestApp t;
  auto& lib = SpriteLibrary::Current();
  // Compare coverage masks: colour-blind players tell the jewels apart by outline.
  std::vector<std::vector<bool>> masks;
  for (const char* c : {"gray", "blue", "red", "purple", "yellow", "green", "orange"}) {
    auto f = lib.Find("board", std::string("block_") + c);
    ASSERT_TRUE(f) << c;
    Image img = SpriteRasterizer::Rasterize(*f.sprite, *f.collection);
    std::vector<bool> mask;
    for (auto p : img.pixels) mask.push_back((p >> 24) > 128);
    masks.push_back(mask);
  }
  for (size_t a = 0; a < masks.size(); ++a)
    for (size_t b = a + 1; b < masks.size(); ++b) {
      size_t differ = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
      EXPECT_GT(differ, masks[a].size() / 25) << "jewels " << a << " and " << b << " look alike";
    }
}

// Renders each collection onto one sheet with names under the sprites; the sheet is
// the art review, the assertions are that nothing failed to draw.
TEST(SpriteArtTest, ContactSheetsDrawWithoutErrors) {
  TestApp t;
  HeadlessRenderer renderer(t.app());
  auto& lib = SpriteLibrary::Current();
  for (auto& name : lib.DefaultCollections()) {
    const SpriteCollection* c = lib.Collection(name);
    ASSERT_NE(c, nullptr) << name;
    Object::DestroyImmediate(Object::Find("sheet"));
    Object* root = Object::Create("sheet");
    const int columns = 12;
    const float cell = 1.4f;
    int count = static_cast<int>(c->sprites().size());
    int rows = (count + columns - 1) / columns;
    t.app().SetScreenSize(columns * 112, rows * 112);
    Object* camObj = Object::Create("cam", root);
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = rows * cell / 2;
    cam->backgroundColor = {0.36f, 0.30f, 0.48f, 1};
    camObj->transform().SetPosition({columns * cell / 2, -rows * cell / 2, -10});
    int i = 0;
    for (auto& [spriteName, def] : c->sprites()) {
      float x = (i % columns + 0.5f) * cell, y = -(i / columns + 0.45f) * cell;
      Object* o = Object::Create(spriteName, root);
      o->transform().SetPosition({x, y + 0.1f, 0});
      auto* s = o->AddComponent<SpriteRenderer>();
      s->SetSprite(name, spriteName);
      float k = std::max(def.width, def.height) / c->pixelsPerUnit();
      s->size = {def.width / c->pixelsPerUnit() / k, def.height / c->pixelsPerUnit() / k};
      Object* label = Object::Create("label", root);
      label->transform().SetPosition({x, y - 0.6f, 0});
      auto* text = label->AddComponent<TextMesh>();
      text->text = spriteName;
      text->size = 0.16f;
      ++i;
    }
    std::string path = std::string(NINEFOLD_BINARY_DIR) + "/contact-sheet-" + name + ".png";
    EXPECT_TRUE(t.app().Screenshot(path));
    EXPECT_EQ(renderer.painter()->stats().placeholders, 0) << name;
    cam->gameObject()->SetActive(false);
  }
  EXPECT_EQ(t.log().CountOfType(LogType::Error), 0);
  for (auto& l : t.log().lines())
    if (l.type == LogType::Error) ADD_FAILURE() << l.text;
}

}  // namespace
}  // namespace engine::test
