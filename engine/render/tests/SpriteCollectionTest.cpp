// Sprite collections: families, rows, bases, colours, and what a broken file does.
#include <gtest/gtest.h>

#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/TestApp.h"

namespace engine::test {
namespace {

TEST(SpriteCollectionTest, FamiliesExpandEveryCombinationAndSubstituteTheRecipe) {
  TestApp t;
  auto c = SpriteCollection::Parse("x", R"({
    "pixelsPerUnit": 64,
    "colors": { "b": "#0000ff", "b.dark": "#000080" },
    "families": [
      { "names": "stone_{c}_{life}", "c": ["b", "r"],
        "each": [ { "life": 0, "hits": 1 }, { "life": 1, "hits": 2 } ],
        "recipe": { "size": [32, "{px}"], "layers": [ { "shape": "text", "text": "{hits}", "fill": "@{c}" } ] } },
      { "names": "gem_{n}", "n": [3, 4],
        "recipe": { "size": [16, 16], "layers": [ { "shape": "polygon", "sides": "{n}" } ] } }
    ] })");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->pixelsPerUnit(), 64);
  EXPECT_EQ(c->sprites().size(), 6u);
  const SpriteDef* s = c->Find("stone_b_1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->recipe["layers"][0]["text"], 2);  // a lone "{var}" takes the value's type
  EXPECT_EQ(s->recipe["layers"][0]["fill"], "@b");
  EXPECT_EQ(c->Find("gem_4")->recipe["layers"][0]["sides"], 4);
  Color col;
  EXPECT_TRUE(c->ResolveColor("@b.dark", col));
  EXPECT_EQ(col, Color(0, 0, 128 / 255.0f, 1));
  EXPECT_FALSE(c->ResolveColor("@nope", col));
  EXPECT_TRUE(c->ResolveColor("#ff000080", col));
}

TEST(SpriteCollectionTest, BaseLayersComeFirstWhateverTheListingOrder) {
  TestApp t;
  auto c = SpriteCollection::Parse("x", R"({
    "sprites": {
      "a_marked": { "base": "z_plain", "layers": [ { "shape": "circle" } ] },
      "z_plain": { "size": [20, 10], "border": [1, 2, 3, 4], "layers": [ { "shape": "rect" } ] },
      "orphan": { "base": "nowhere", "layers": [] }
    } })");
  ASSERT_TRUE(c);
  const SpriteDef* m = c->Find("a_marked");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->width, 20);
  EXPECT_EQ(m->border[3], 4);
  ASSERT_EQ(m->recipe["layers"].size(), 2u);
  EXPECT_EQ(m->recipe["layers"][0]["shape"], "rect");
  EXPECT_EQ(c->Find("orphan"), nullptr);
  EXPECT_TRUE(t.log().Contains("orphan"));
}

TEST(SpriteCollectionTest, BadEntriesAreSkippedAndTheRestLoads) {
  TestApp t;
  auto c = SpriteCollection::Parse("x", R"({
    "colors": { "bad": "red" },
    "sprites": {
      "good": { "size": [8, 8], "layers": [] },
      "huge": { "size": [100000, 8] },
      "negative": { "size": [-4, 8] },
      "notobject": 5
    },
    "families": [ { "recipe": {} }, 7 ] })");
  ASSERT_TRUE(c);
  EXPECT_NE(c->Find("good"), nullptr);
  EXPECT_EQ(c->sprites().size(), 1u);
  EXPECT_TRUE(t.log().Contains("\"huge\" has a bad size"));
  EXPECT_TRUE(t.log().Contains("colour \"bad\""));
  EXPECT_TRUE(t.log().Contains("a family needs"));
}

TEST(SpriteCollectionTest, MalformedFilesAreRefusedWithTheirName) {
  TestApp t;
  for (const char* text : {"", "{", "[1,2]", "\"text\"", "{\"sprites\": }"}) {
    EXPECT_FALSE(SpriteCollection::Parse("broken", text)) << text;
  }
  EXPECT_EQ(t.log().Count("SpriteCollection broken: not a valid JSON object"), 5);
}

TEST(SpriteLibraryTest, MissingSpritesAndCollectionsAreReportedOnce) {
  TestApp t;
  auto& lib = SpriteLibrary::Current();
  ASSERT_NE(lib.AddCollection("mine", R"({"sprites": {"dot": {"size": [4, 4], "layers": []}}})"), nullptr);
  EXPECT_TRUE(lib.Find("mine", "dot"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(lib.Find("mine", "nothing"));
    EXPECT_FALSE(lib.Find("absent", "dot"));
  }
  EXPECT_EQ(t.log().Count("\"nothing\""), 1);
  EXPECT_EQ(t.log().Count("sprite collection not found: absent"), 1);
}

TEST(SpriteLibraryTest, CollectionNamesCannotReachOutsideTheSpritesFolder) {
  TestApp t;
  auto& lib = SpriteLibrary::Current();
  for (const char* name : {"../settings/x", "/etc/passwd", "a/b", "board.json", "..\\x"}) {
    EXPECT_EQ(lib.Collection(name), nullptr) << name;
  }
  EXPECT_NE(lib.Collection("board"), nullptr);  // the game's own still loads
}

}  // namespace
}  // namespace engine::test
