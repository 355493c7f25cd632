// The name-keyed caches: atlases searched on demand, assets added and removed, the
// helpers without a manager, and the start-up loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/Configuration.h"
#include "src/scene/caches/CacheHelpers.h"
#include "src/scene/caches/UtilitySpriteCacheManager.h"
#include "src/scene/tests/TempAssets.h"

namespace scene {
namespace {

using SvcModule::ConfigurationSystem::Configuration;

constexpr const char* kFontNoManager =
    "FontAssetCacheScriptable이 없어서 초기화되지 않았어요. Resources폴더에서 우클릭 > Create > SvcModule > "
    "ResourceCacheSystem > Create FontAssetCacheScriptable 으로 스크립터블오브젝트를 만들고 material를 등록해주세요.";

void AddAtlas(const std::string& name, const std::vector<std::string>& sprites) {
  std::string json = R"({"sprites": {)";
  for (size_t i = 0; i < sprites.size(); ++i)
    json += (i ? "," : "") + std::string("\"") + sprites[i] + R"(": {"size": [4, 4], "layers": []})";
  engine::SpriteLibrary::Current().AddCollection(name, json + "}}");
}

std::shared_ptr<SpriteCacheScriptable> SpriteAsset(const std::string& name, std::vector<SpriteAtlas> atlases,
                                                   std::vector<SpriteRef> sprites = {}) {
  auto a = std::make_shared<SpriteCacheScriptable>();
  a->name = name;
  a->atlases = std::move(atlases);
  a->sprites = std::move(sprites);
  return a;
}

std::shared_ptr<MaterialCacheScriptable> MaterialAsset(const std::string& name, std::vector<std::string> names) {
  auto a = std::make_shared<MaterialCacheScriptable>();
  a->name = name;
  for (const auto& n : names) {
    auto m = std::make_shared<engine::Material>();
    m->name = n;
    a->materials.push_back(m);
  }
  return a;
}

TEST(SpriteCacheTest, AnAtlasSpriteIsTakenOnceAndGivenUpWithItsAsset) {
  engine::test::TestApp t;
  AddAtlas("first", {"star", "moon"});
  AddAtlas("second", {"star", "sun"});
  auto firstAsset = SpriteAsset("firstAsset", {{"first"}});
  SpriteCacheHelper::AddSpriteCacheScriptable(firstAsset);
  SpriteCacheHelper::AddSpriteCacheScriptable(SpriteAsset("secondAsset", {{"second"}}));

  EXPECT_EQ(SpriteCacheHelper::Get("star"), (SpriteRef{"first", "star"})) << "the atlas added first gives it";
  const auto& atlases = SpriteCacheHelper::spriteCacheManager()->atlasCache();
  EXPECT_EQ(atlases[0].second, (std::vector<std::string>{"star"}));
  EXPECT_EQ(SpriteCacheHelper::Get("star"), (SpriteRef{"first", "star"}));
  EXPECT_EQ(atlases[0].second.size(), 1u) << "the second request is served from the cache";

  SpriteCacheHelper::RemoveSpriteCacheScriptable(firstAsset);
  EXPECT_EQ(SpriteCacheHelper::spriteCacheManager()->Find("star"), nullptr);
  EXPECT_EQ(SpriteCacheHelper::Get("star"), (SpriteRef{"second", "star"}));
  EXPECT_FALSE(SpriteCacheHelper::Get("moon"));
  EXPECT_EQ(t.log().Count("<color=red> CANNOT FIND SPRITE: moon</color>"), 1);
  SpriteCacheHelper::RemoveSpriteCacheScriptable(firstAsset);  // no longer held: nothing to do
}

TEST(CacheHelperTest, ADuplicateNameKeepsTheFirstAndTheRestStillLoads) {
  engine::test::TestApp t;
  MaterialCacheHelper::InitializeManually({MaterialAsset("a", {"gold", "silver"}), MaterialAsset("b", {"gold", "bronze"})});
  EXPECT_TRUE(t.log().Contains("Material cache: 'gold' of asset 'b' is already held; the first one stays"));
  auto gold = MaterialCacheHelper::Get("gold");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold, MaterialCacheHelper::materialCacheManager()->objects().at("gold"));
  EXPECT_TRUE(MaterialCacheHelper::Get("bronze")) << "what follows the clash is added";

  SpriteCacheHelper::AddSpriteCacheScriptable(SpriteAsset("s", {{"ui"}, {"ui"}}, {{"ui", "x"}, {"board", "x"}}));
  EXPECT_EQ(SpriteCacheHelper::spriteCacheManager()->atlasCache().size(), 1u);
  EXPECT_EQ(SpriteCacheHelper::Get("x"), (SpriteRef{"ui", "x"}));
  EXPECT_TRUE(t.log().Contains("atlas 'ui' of asset 's' is already held"));
}

TEST(CacheHelperTest, ManagersAreReplacedByAManualStartUnlessItBringsNothing) {
  engine::test::TestApp t;
  MaterialCacheHelper::AddMaterialCacheScriptable(MaterialAsset("early", {"old"}));
  MaterialCacheHelper::InitializeManually({nullptr});
  MaterialCacheHelper::InitializeManually({});
  EXPECT_TRUE(MaterialCacheHelper::Get("old")) << "absent entries change nothing";
  SpriteCacheHelper::InitializeManually({nullptr});
  GUIStyleCacheHelper::InitializeManually({nullptr});
  EXPECT_EQ(SpriteCacheHelper::spriteCacheManager(), nullptr);
  EXPECT_EQ(GUIStyleCacheHelper::guiStyleCacheManager(), nullptr);

  MaterialCacheHelper::InitializeManually({nullptr, MaterialAsset("late", {"new"})});
  EXPECT_TRUE(MaterialCacheHelper::Get("new"));
  t.log().Clear();
  EXPECT_FALSE(MaterialCacheHelper::Get("old")) << "a manual start drops what was added before";
  EXPECT_EQ(t.log().Count("<color=red>CANNOT FIND MATERIAL: old</color>"), 1);

  FontAssetCacheHelper::InitializeManually({nullptr});
  EXPECT_NE(FontAssetCacheHelper::fontAssetCacheManager(), nullptr) << "the font cache has no such test";
}

TEST(CacheHelperTest, WithoutAManagerLookUpsLogWhatToDo) {
  engine::test::TestApp t;
  MaterialCacheHelper::RemoveMaterialCacheScriptable(MaterialAsset("a", {"x"}));
  EXPECT_FALSE(SpriteCacheHelper::Get("a"));
  EXPECT_FALSE(MaterialCacheHelper::Get("a"));
  EXPECT_FALSE(GUIStyleCacheHelper::Get("a"));
  EXPECT_FALSE(FontAssetCacheHelper::Get("a"));
  for (const char* text : {"SpriteCacheScriptable이 없어서", "SpriteAtlas를 등록해주세요.", "MaterialCacheScriptable이 없어서",
                           "GUIStyleCacheScriptable이 없어서", "guiStyle를 등록해주세요."})
    EXPECT_EQ(t.log().Count(text), 1) << text;
  ASSERT_EQ(t.log().Count(kFontNoManager), 1);
  for (const auto& line : t.log().lines()) {
    if (line.text.find("FontAssetCacheScriptable이") != std::string::npos) {
      EXPECT_EQ(line.text, kFontNoManager) << "byte for byte";
    }
  }
}

class CacheStartupTest : public ::testing::Test {
 protected:
  void SetUp() override { Configuration::ResetForTesting(); }
  void TearDown() override { Configuration::ResetForTesting(); }
  scenetest::TempAssets assets;
};

TEST_F(CacheStartupTest, TheFontAssetsLoadBeforeTheFirstSceneUnlessTurnedOff) {
  assets.Write("settings/FontAssetCacheScriptable.json",
               R"({"fontAssets": [{"name": "en", "font": "Sans"}, {"name": "bad"}, {"name": "other", "font": "Sans CJK"}]})");
  {
    auto& t = assets.Start();
    FontAssetCacheHelper::InitializeOnLoad();
    ASSERT_TRUE(FontAssetCacheHelper::Get("other"));
    EXPECT_EQ(FontAssetCacheHelper::Get("other")->font, "Sans CJK");
    EXPECT_TRUE(t.log().Contains("cache asset 'FontAssetCacheScriptable': fontAssets[1] skipped"));
    EXPECT_EQ(t.log().Count("skipped"), 1) << "only the bad entry";
  }
  assets.Write("svcmodule.configuration.json", R"({"autoLoadFontAsset": false})");
  Configuration::ResetForTesting();
  auto& t = assets.Start();
  FontAssetCacheHelper::InitializeOnLoad();
  EXPECT_EQ(FontAssetCacheHelper::fontAssetCacheManager(), nullptr);
  EXPECT_FALSE(FontAssetCacheHelper::Get("en"));
  EXPECT_FALSE(FontAssetCacheHelper::Get("other"));
  EXPECT_EQ(t.log().Count(kFontNoManager), 2);
}

TEST_F(CacheStartupTest, TheThreeOtherAssetsLoadAFrameApartWithProgress) {
  assets.Write("settings/SpriteCacheScriptable.json", R"({"sprites": ["ui/a"]})");
  assets.Write("settings/MaterialCacheScriptable.json", R"({"materials": [{"name": "m", "outline": {"width": 0.1}}]})");
  assets.Write("settings/GUIStyleCacheScriptable.json", R"({"guiStyles": [{"name": "label", "fontSize": 20}]})");
  auto& t = assets.Start();
  std::vector<std::pair<float, int>> reports;
  auto task = ResourcesCacheHelper::InitializeAsync([&](float p) { reports.push_back({p, engine::Time::frameCount()}); });
  t.RunFrames(4);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_FLOAT_EQ(reports[0].first, 0.33f);
  EXPECT_FLOAT_EQ(reports[1].first, 0.66f);
  EXPECT_FLOAT_EQ(reports[2].first, 1.0f);
  EXPECT_EQ(reports[1].second, reports[0].second + 1);
  EXPECT_EQ(reports[2].second, reports[1].second + 1);
  EXPECT_EQ(SpriteCacheHelper::Get("a"), (SpriteRef{"ui", "a"}));
  EXPECT_FLOAT_EQ(MaterialCacheHelper::Get("m")->outlineWidth, 0.1f);
  EXPECT_EQ(GUIStyleCacheHelper::Get("label")->fontSize, 20);

  auto& again = assets.Start();
  auto quick = ResourcesCacheHelper::InitializeAsync();
  EXPECT_TRUE(quick.IsCompletedSuccessfully()) << "without a reporter nothing waits";
  EXPECT_TRUE(MaterialCacheHelper::Get("m"));
  (void)again;
}

TEST(ShippedCacheAssetsTest, EveryEntryReadsAndTheDirectorsLooksAreThere) {
  engine::test::TestApp t;
  auto fonts = FontAssetCacheScriptable::Load("FontAssetCacheScriptable");
  auto materials = MaterialCacheScriptable::Load("MaterialCacheScriptable");
  auto sprites = SpriteCacheScriptable::Load("SpriteCacheScriptable");
  auto styles = GUIStyleCacheScriptable::Load("GUIStyleCacheScriptable");
  ASSERT_TRUE(fonts && materials && sprites && styles);
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
  FontAssetCacheHelper::InitializeManually({fonts});
  MaterialCacheHelper::InitializeManually({materials});
  for (const char* name : {"en", "other"}) EXPECT_TRUE(FontAssetCacheHelper::Get(name)) << name;
  for (const char* name : {"en_normal", "other_normal", "en_outline", "other_outline"})
    EXPECT_TRUE(MaterialCacheHelper::Get(name)) << name;
  EXPECT_TRUE(MaterialCacheHelper::Get("en_outline")->hasOutline());
  EXPECT_FALSE(MaterialCacheHelper::Get("en_normal")->hasOutline());
  for (const auto& atlas : sprites->atlases)
    EXPECT_NE(engine::SpriteLibrary::Current().Collection(atlas.collection), nullptr) << atlas.collection;
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Error), 0);
}

TEST(UtilitySpriteCacheTest, SpritesThenAtlasesAreSearchedAndKept) {
  engine::test::TestApp t;
  AddAtlas("a1", {"leaf"});
  AddAtlas("a2", {"leaf", "root"});
  auto* cache = Utility::SpriteCacheManager::Instance();
  cache->atlases = {{"a1"}, {"a2"}};
  cache->sprites = {{"own", "seed"}};
  EXPECT_EQ(cache->GetSprite("seed"), (SpriteRef{"own", "seed"}));
  EXPECT_EQ(cache->GetSprite("leaf"), (SpriteRef{"a1", "leaf"}));
  EXPECT_EQ(cache->GetSprite("root"), (SpriteRef{"a2", "root"}));
  EXPECT_EQ(cache->spriteCache().size(), 3u);
  EXPECT_FALSE(cache->GetSprite("branch"));
  EXPECT_TRUE(t.log().Contains("<color=red> CANNOT FIND SPRITE: branch</color>"));
}

}  // namespace
}  // namespace scene
