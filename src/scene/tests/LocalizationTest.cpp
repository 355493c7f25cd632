// The localization module: its table, its managers and the facade, and the components
// that follow the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestApp.h"
#include "src/scene/caches/CacheHelpers.h"
#include "src/scene/localization/BaseLocalizationManager.h"
#include "src/scene/localization/LoadAllLocalizationManager.h"
#include "src/scene/localization/LoadOnlyLocalizationManager.h"
#include "src/scene/localization/LocalizationHelper.h"
#include "src/scene/localization/LocalizationSpriteRenderer.h"
#include "src/scene/localization/LocalizationText.h"
#include "engine/render/TextMesh.h"
#include "src/scene/tests/TempAssets.h"

namespace scene {
namespace {

using engine::SystemLanguage;

int Saves() {
  auto* store = dynamic_cast<engine::MemoryPrefsStore*>(engine::App::Current().Service<engine::PrefsService>().store());
  return store ? store->commits : -1;
}

constexpr const char* kTable = R"([
  {"key": "Language", "values": ["English", "Korean"]},
  {"key": "greeting", "values": ["Hello", "안녕하세요"]},
  {"key": "only_en",  "values": ["English only"]},
  {"key": "greeting", "values": ["Hi again", "또 안녕"]}
])";

// The facade's manager: a `M` for a device in `device`, holding `table`.
template <class M>
std::shared_ptr<M> SetManagerWith(SystemLanguage device, const char* table) {
  engine::Application::SetSystemLanguage(device);
  auto manager = std::make_shared<M>();
  manager->localizationString().LoadStringInfosFromJson(table);
  LocalizationHelper::SetManager(manager);
  return manager;
}

// The font-asset cache with "en" in `en` and "other" in `other`.
void AddFonts(const char* en, const char* other) {
  auto fonts = std::make_shared<FontAssetCacheScriptable>();
  fonts->name = "fonts";
  fonts->fontAssets = {std::make_shared<engine::FontAsset>(engine::FontAsset{"en", en}),
                       std::make_shared<engine::FontAsset>(engine::FontAsset{"other", other})};
  FontAssetCacheHelper::AddFontAssetCacheScriptable(fonts);
}

struct Journal : ILocalizationListener {
  std::string name;
  std::vector<std::string>* lines;
  Journal(std::string n, std::vector<std::string>* l) : name(std::move(n)), lines(l) {}
  void OnChangeLanguage(SystemLanguage from, SystemLanguage to) override {
    lines->push_back(name + ":" + engine::SystemLanguageName(from) + ">" + engine::SystemLanguageName(to));
  }
};

TEST(LocalizationStringTest, TextsFallBackToEnglishThenToTheKey) {
  engine::test::TestApp t;
  LocalizationString table;
  table.LoadStringInfosFromJson(kTable);
  EXPECT_EQ(t.log().Count("exception: stringKey: '[English, greeting]', "), 1) << "a repeated key is logged";
  EXPECT_EQ(t.log().Count("exception: stringKey: '[Korean, greeting]', "), 1);

  EXPECT_EQ(table.GetString(SystemLanguage::Korean, "greeting"), "안녕하세요") << "the first text stays";
  EXPECT_EQ(table.GetString(SystemLanguage::English, "greeting"), "Hello");
  EXPECT_EQ(table.GetString(SystemLanguage::Korean, "only_en"), "English only");
  t.log().Clear();
  EXPECT_EQ(table.GetString(SystemLanguage::Korean, "missing"), "missing");
  EXPECT_EQ(t.log().Count("LocalizationString Not Found: missing"), 1);

  std::string message;
  EXPECT_FALSE(table.TryGetString(SystemLanguage::Korean, "only_en", message));
  EXPECT_EQ(message, "only_en");
  EXPECT_TRUE(table.TryGetString(SystemLanguage::Korean, "greeting", message));
  EXPECT_EQ(message, "안녕하세요");
}

TEST(LocalizationStringTest, ColumnsNamedBadlyOrMissingAreLeftOutWithoutLosingTheRest) {
  engine::test::TestApp t;
  LocalizationString table;
  table.LoadStringInfosFromJson(R"([
    {"key": "early", "values": ["before the languages"]},
    {"key": "Language", "values": ["English", "Klingon"]},
    {"key": "word", "values": ["word", "nuq", "extra"]},
    {"key": 5, "values": []}
  ])");
  EXPECT_EQ(table.strings().size(), 2u);
  EXPECT_EQ(table.GetString(SystemLanguage::Unknown, "word"), "nuq") << "an unread language name is Unknown";
  EXPECT_TRUE(t.log().Contains("'early' has more texts than the Language row"));
  EXPECT_TRUE(t.log().Contains("row 3 needs a text \"key\""));
  table.LoadStringInfosFromJson("{broken");
  EXPECT_TRUE(t.log().Contains("not a JSON array"));
  EXPECT_EQ(table.strings().size(), 2u);
  table.ClearStringInfos();
  EXPECT_TRUE(table.strings().empty());
}

TEST(LocalizationStringTest, KeysCompareByLanguageAndTextAndPrintBoth) {
  const LocalizationStringKey a{SystemLanguage::Korean, "k"};
  EXPECT_EQ(a, (LocalizationStringKey{SystemLanguage::Korean, "k"}));
  EXPECT_NE(a, (LocalizationStringKey{SystemLanguage::English, "k"}));
  EXPECT_NE(a, (LocalizationStringKey{SystemLanguage::Korean, "K"}));
  EXPECT_EQ(a.Hash(), (LocalizationStringKey{SystemLanguage::Korean, "k"}.Hash()));
  EXPECT_EQ(a.ToString(), "[Korean, k]");
}

TEST(LocalizationManagerTest, TheLanguageComesFromTheStoreElseTheDevice) {
  const struct {
    int stored;  // -1: nothing stored
    SystemLanguage expected;
  } cases[] = {{-1, SystemLanguage::Japanese}, {23, SystemLanguage::Korean}, {10, SystemLanguage::English},
               {99, SystemLanguage::Unknown}, {-5, SystemLanguage::Unknown}};
  for (const auto& c : cases) {
    engine::test::TestApp t;
    engine::Application::SetSystemLanguage(SystemLanguage::Japanese);
    if (c.stored != -1) engine::Prefs::SetInt(BaseLocalizationManager::currentLanguageKey, c.stored);
    EXPECT_EQ(BaseLocalizationManager().GetLanguage(), c.expected) << c.stored;
  }
}

TEST(LocalizationManagerTest, AChangeIsStoredSavedOnceAndToldInOrder) {
  engine::test::TestApp t;
  engine::Application::SetSystemLanguage(SystemLanguage::Korean);
  BaseLocalizationManager m;
  std::vector<std::string> lines;
  Journal first("first", &lines), second("second", &lines);
  m.AddListener(&first);
  m.AddListener(&second);
  m.AddListener(&first);

  const int saves = Saves();
  const int unloads = engine::Resources::unloadRequests();
  m.ChangeLanguage(SystemLanguage::Korean);
  EXPECT_TRUE(lines.empty()) << "the current language changes nothing";
  EXPECT_FALSE(engine::Prefs::HasKey("SvcMODULE_LOCALIZATION_LANGUAGE"));
  EXPECT_EQ(Saves(), saves);

  m.ChangeLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(lines, (std::vector<std::string>{"first:Korean>Japanese", "second:Korean>Japanese", "first:Korean>Japanese"}));
  EXPECT_EQ(engine::Prefs::GetInt("SvcMODULE_LOCALIZATION_LANGUAGE"), 22);
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(engine::Resources::unloadRequests(), unloads + 1);
  EXPECT_EQ(m.GetLanguage(), SystemLanguage::Japanese);

  lines.clear();
  m.RemoveListener(&first);
  m.ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(lines, (std::vector<std::string>{"second:Japanese>English", "first:Japanese>English"}))
      << "removing takes out the first occurrence only";
}

TEST(LocalizationManagerTest, InitializeTellsTheLanguageUnlessItIsUnknown) {
  engine::test::TestApp t;
  std::vector<std::string> lines;
  Journal j("j", &lines);
  engine::Application::SetSystemLanguage(SystemLanguage::Unknown);
  BaseLocalizationManager unknown;
  unknown.AddListener(&j);
  unknown.Initialize();
  EXPECT_TRUE(lines.empty());
  engine::Application::SetSystemLanguage(SystemLanguage::Korean);
  BaseLocalizationManager korean;
  korean.AddListener(&j);
  korean.Initialize();
  EXPECT_EQ(lines, (std::vector<std::string>{"j:Unknown>Korean"}));
}

TEST(LocalizationManagerTest, ALoadOnlyManagerStoresButNeverTells) {
  engine::test::TestApp t;
  engine::Application::SetSystemLanguage(SystemLanguage::English);
  LoadOnlyLocalizationManager m;
  std::vector<std::string> lines;
  Journal j("j", &lines);
  m.AddListener(&j);
  const int unloads = engine::Resources::unloadRequests();
  m.Initialize();
  m.ChangeLanguage(SystemLanguage::Korean);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(engine::Resources::unloadRequests(), unloads);
  EXPECT_EQ(engine::Prefs::GetInt("SvcMODULE_LOCALIZATION_LANGUAGE"), 23);
}

TEST(LocalizationManagerTest, AChangeIsLoggedOnlyInTheEditor) {
  for (auto platform : {engine::RuntimePlatform::LinuxEditor, engine::RuntimePlatform::Android}) {
    engine::test::TestApp t;
    engine::Application::SetPlatform(platform);
    BaseLocalizationManager m;
    m.ChangeLanguage(SystemLanguage::Thai);
    EXPECT_EQ(t.log().Count("<color=lime>ChangeLocale to Thai</color>"), platform == engine::RuntimePlatform::Android ? 0 : 1);
  }
}

TEST(LocalizationHelperTest, OneManagerIsMadeOnFirstUseAndCannotBeReplaced) {
  {
  engine::test::TestApp t;
  EXPECT_FALSE(LocalizationHelper::HasManager());
  ILocalizationManager& made = LocalizationHelper::Manager();
  EXPECT_NE(dynamic_cast<LoadAllLocalizationManager*>(&made), nullptr);
  EXPECT_EQ(&LocalizationHelper::Manager(), &made);
  try {
    LocalizationHelper::SetManager(std::make_shared<LoadOnlyLocalizationManager>());
    FAIL() << "a second manager was taken";
  } catch (const LocalizationHelperInitializedException& e) {
    EXPECT_STREQ(e.what(), "ILocalizationManager already initialized");
  }
  }
  engine::test::TestApp fresh;
  auto own = std::make_shared<LoadOnlyLocalizationManager>();
  LocalizationHelper::SetManager(own);
  EXPECT_EQ(&LocalizationHelper::Manager(), own.get()) << "a new App starts without one";
}

TEST(LocalizationHelperTest, ObjectsAreLookedUpByTheNameTheTableGives) {
  engine::test::TestApp t;
  SetManagerWith<LoadOnlyLocalizationManager>(SystemLanguage::Korean, R"([
    {"key": "Language", "values": ["English", "Korean"]},
    {"key": "title_font", "values": ["en", "other"]},
    {"key": "blank", "values": ["  ", " "]},
    {"key": "ghost", "values": ["nobody", "nobody"]}
  ])");
  AddFonts("Sans", "Sans CJK");

  auto font = LocalizationHelper::GetFont("title_font");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->font, "Sans CJK");
  t.log().Clear();
  EXPECT_FALSE(LocalizationHelper::GetFont("blank"));
  EXPECT_EQ(t.log().lines().size(), 0u) << "a blank name asks no cache";
  EXPECT_FALSE(LocalizationHelper::GetFont("ghost"));
  EXPECT_TRUE(t.log().Contains("<color=red>CANNOT FIND FONT ASSET: nobody</color>"));
  EXPECT_FALSE(LocalizationHelper::GetMaterial("title_font"));
  EXPECT_TRUE(t.log().Contains("MaterialCacheScriptable이 없어서 초기화되지 않았어요."));
}

// A folder of tables and cache assets, read by the load-all manager.
TEST(LocalizationHelperTest, TheLoadAllManagerReadsTheLocalizationFolder) {
  scenetest::TempAssets assets;
  assets.Write("Localization/a_texts.json", R"([{"key":"Language","values":["English","Japanese"]},
                                                {"key":"logo","values":["logo_en","logo_jp"]}])");
  assets.Write("Localization/b_sprites.json",
               R"({"kind":"SpriteCacheInfo","sprites":["ui/logo_en","ui/logo_jp"],"atlases":[]})");
  assets.Write("Localization/c_fonts.json", R"({"kind":"FontCacheInfo","fonts":[{"name":"jp","font":"Sans CJK"}]})");
  assets.Write("Localization/d_materials.json", R"({"kind":"MaterialCacheScriptable","materials":[{"name":"m"}]})");
  assets.Write("Localization/e_other.json", R"({"kind":"Something","x":1})");
  assets.Write("Localization/f_broken.json", "{oops");
  auto& t = assets.Start();
  engine::Prefs::SetInt("SvcMODULE_LOCALIZATION_LANGUAGE", 22);
  LocalizationHelper::Initialize();
  EXPECT_EQ(LocalizationHelper::GetString("logo"), "logo_jp");
  EXPECT_EQ(LocalizationHelper::GetSprite("logo"), (SpriteRef{"ui", "logo_jp"}));
  ASSERT_TRUE(FontAssetCacheHelper::Get("jp"));
  EXPECT_TRUE(MaterialCacheHelper::Get("m"));
  EXPECT_TRUE(t.log().Contains("'Localization/f_broken.json' is not JSON"));
}

TEST(LocalizationSpriteRendererTest, TheSpriteFollowsTheLanguageWhileEnabled) {
  engine::test::TestApp t;
  SetManagerWith<BaseLocalizationManager>(SystemLanguage::English, R"([
    {"key": "Language", "values": ["English", "Korean"]},
    {"key": "logo", "values": ["logo_en", "logo_kr"]}])");
  auto sprites = std::make_shared<SpriteCacheScriptable>();
  sprites->name = "sprites";
  sprites->sprites = {{"ui", "logo_en"}, {"ui", "logo_kr"}};
  SpriteCacheHelper::AddSpriteCacheScriptable(sprites);

  auto* o = engine::Object::Create("logo");
  auto* renderer = o->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite("ui", "logo");
  auto* localized = o->AddComponent<LocalizationSpriteRenderer>();
  EXPECT_EQ(localized->spriteKey, "logo") << "no key: the sprite's own name";
  EXPECT_EQ(renderer->spriteName, "logo_en");

  LocalizationHelper::ChangeLanguage(SystemLanguage::Korean);
  EXPECT_EQ(renderer->spriteName, "logo_kr");
  o->SetActive(false);
  LocalizationHelper::ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(renderer->spriteName, "logo_kr") << "a disabled component does not listen";
  o->SetActive(true);
  EXPECT_EQ(renderer->spriteName, "logo_en") << "enabling reloads";
}


// A text whose words, font and material come from the table.
class LocalizationTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetManagerWith<BaseLocalizationManager>(SystemLanguage::English, R"([
      {"key": "Language", "values": ["English", "Korean"]},
      {"key": "title", "values": ["Two\\nlines", "두 줄\\n이에요"]},
      {"key": "font_key", "values": ["en", "other"]},
      {"key": "look_key", "values": ["en_outline", "other_outline"]}])");
    AddFonts("Sans", "Sans CJK");
    auto looks = std::make_shared<MaterialCacheScriptable>();
    looks->name = "looks";
    for (const char* n : {"en_outline", "other_outline"}) {
      auto m = std::make_shared<engine::Material>();
      m->name = n;
      looks->materials.push_back(m);
    }
    MaterialCacheHelper::AddMaterialCacheScriptable(looks);
  }
  LocalizationText* Make(const char* name, const char* key, std::string words = "as made") {
    auto* o = engine::Object::Create(name);
    o->SetActive(false);
    auto* text = o->AddComponent<engine::TextMesh>();
    text->text = std::move(words);
    auto* l = o->AddComponent<LocalizationText>();
    l->textKey = key;
    l->fontKey = "font_key";
    l->fontMaterialKey = "look_key";
    o->SetActive(true);
    return l;
  }
  engine::test::TestApp t;
};

TEST_F(LocalizationTextTest, TheWordsBreakAtBackslashNAndFollowTheLanguage) {
  LocalizationText* l = Make("title", "title");
  EXPECT_EQ(l->text->text, "Two\nlines");
  EXPECT_EQ(l->text->fontAsset()->name, "en");
  EXPECT_EQ(l->text->sharedMaterial()->name, "en_outline");
  LocalizationHelper::ChangeLanguage(SystemLanguage::Korean);
  EXPECT_EQ(l->text->text, "두 줄\n이에요");
  EXPECT_EQ(l->text->font, "Sans CJK");
  EXPECT_EQ(l->text->sharedMaterial()->name, "other_outline");
}

TEST_F(LocalizationTextTest, NoneKeepsTheWordsButStillSwitchesFontAndMaterial) {
  LocalizationText* l = Make("badge", "__NONE__", "12,345");
  EXPECT_EQ(l->text->text, "12,345");
  EXPECT_EQ(l->text->fontAsset()->name, "en");
  LocalizationHelper::ChangeLanguage(SystemLanguage::Korean);
  EXPECT_EQ(l->text->text, "12,345");
  EXPECT_EQ(l->text->fontAsset()->name, "other");
  EXPECT_EQ(l->text->sharedMaterial()->name, "other_outline");
}

TEST_F(LocalizationTextTest, EmptyKeysTakeTheObjectsNameFontAndMaterial) {
  auto* o = engine::Object::Create("title");
  o->SetActive(false);
  auto* text = o->AddComponent<engine::TextMesh>();
  auto look = std::make_shared<engine::Material>();
  look->name = "en_outline (Instance) (Instance)";
  text->SetSharedMaterial(look);
  auto* l = o->AddComponent<LocalizationText>();
  o->SetActive(true);
  EXPECT_EQ(l->textKey, "title");
  EXPECT_EQ(l->fontKey, "Sans");
  EXPECT_EQ(l->fontMaterialKey, "en_outline");
  text->text = "shown now";
  l->Initialize();
  EXPECT_EQ(l->textKey, "shown now");
}

}  // namespace
}  // namespace scene
