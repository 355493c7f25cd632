#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"
#include "engine/render/TextMesh.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/localization/CsvFileReader.h"
#include "src/scene/localization/CsvFileWriter.h"
#include "src/scene/localization/CsvStringTable.h"
#include "src/scene/localization/Locale.h"
#include "src/scene/localization/LocaleString.h"
#include "src/scene/localization/LocaleTranslate.h"
#include "src/scene/localization/LocaleTranslateImage.h"
#include "src/scene/tests/TempAssets.h"

namespace scene::test {
namespace {

int Saves() {
  auto* store = dynamic_cast<engine::MemoryPrefsStore*>(engine::App::Current().Service<engine::PrefsService>().store());
  return store ? store->commits : -1;
}

TEST(LocaleManagerTest, TheStoredLanguagePicksThePicture) {
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "img_nice"}, {"EN", "img_nice"}, {"JP", "img_nice_jp"}, {"KR", "img_nice_kr"},
      {"FR", "before"},      {"jp", "before"},
  };
  for (auto [language, expected] : cases) {
    engine::test::TestApp t;
    if (language) engine::Prefs::SetString("SET_LANGUAGE", language);
    auto* sprite = engine::Object::Create("banner")->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ui", "before");
    LocaleManager::SetLocaleSprite(sprite, "img_nice");
    EXPECT_EQ(sprite->spriteName, expected) << (language ? language : "(none)");
    EXPECT_EQ(sprite->collection, "ui");
    const std::string named = LocaleManager::GetLocaleSpriteName("img_nice");
    EXPECT_EQ(named, std::string(expected) == "before" ? "img_nice" : expected);
  }
}

TEST(LocaleManagerTest, NoSpriteIsLogged) {
  engine::test::TestApp t;
  LocaleManager::SetLocaleSprite(nullptr, "img_great");
  EXPECT_TRUE(t.log().Contains("LocaleManager.SetLocaleSprite"));
}

constexpr const char* kTable =
    ",hello,bye,quote\n"
    "EN,Hello,Bye,\"say \"\"hi\"\", then go\"\n"
    "JP,こんにちは,さようなら,「やあ」\n"
    "KR,안녕하세요,안녕히 가세요,\"\"\"안녕\"\"\"\n";

class LocaleTableTest : public ::testing::Test {
 protected:
  engine::test::TestApp& Start(const std::string& table, const char* stored = nullptr) {
    if (!table.empty()) assets.Write("strings/StringTableExt.csv", table);
    auto& t = assets.Start();
    if (stored) engine::Prefs::SetString("SET_LANGUAGE", stored);
    return t;
  }
  scenetest::TempAssets assets;
};

TEST_F(LocaleTableTest, TheFirstStartTakesTheDeviceLanguageOnceAndTheSecondKeepsIt) {
  Start(kTable);
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Korean);
  int changes = 0;
  std::vector<std::string> seen;
  const int saves = Saves();
  LocaleManager::OnLocaleChange().Subscribe([&] {
    ++changes;
    seen.push_back(LocaleManager::GetString("hello"));
  });
  EXPECT_EQ(LocaleManager::language(), "EN") << "the first use read the stored default";
  LocaleManager::SetLanguage();
  EXPECT_EQ(engine::Prefs::GetString("SET_LANGUAGE"), "KR");
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, std::vector<std::string>{"안녕하세요"});
  EXPECT_EQ(LocaleManager::GetString("quote"), "\"안녕\"");

  // The next start on the same device, with the store as it was left.
  Start("", "KR");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Japanese);
  int later = 0;
  LocaleManager::OnLocaleChange().Subscribe([&] { ++later; });
  EXPECT_EQ(LocaleManager::GetString("bye"), "안녕히 가세요") << "the first use read the stored language";
  LocaleManager::SetLanguage();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(engine::Prefs::GetString("SET_LANGUAGE"), "KR");
}

TEST_F(LocaleTableTest, DeviceLanguagesMapToTheThreeCodes) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {{engine::SystemLanguage::Japanese, "JP"},
                                                                  {engine::SystemLanguage::Korean, "KR"},
                                                                  {engine::SystemLanguage::French, "EN"},
                                                                  {engine::SystemLanguage::Unknown, "EN"}};
  for (auto [device, code] : cases) {
    Start(kTable);
    engine::Application::SetSystemLanguage(device);
    LocaleManager::SetLanguage();
    EXPECT_EQ(engine::Prefs::GetString("SET_LANGUAGE"), code);
    EXPECT_EQ(LocaleManager::language(), code);
  }
}

TEST_F(LocaleTableTest, MissingTablesRowsAndCellsFallBack) {
  {
    auto& t = Start("", "JP");
    EXPECT_EQ(LocaleManager::GetString("hello"), "hello");
    EXPECT_EQ(t.log().Count("stringTable [StringTableExt] not found"), 1);
    EXPECT_TRUE(LocaleManager::stringTable().empty());
  }
  {
    Start(kTable, "DE");
    EXPECT_EQ(LocaleManager::GetString("hello"), "안녕하세요") << "no row for the code: the last row read";
  }
  {
    Start(",a,b,c\nEN,1,2,3\nJP,一\n\nKR,ㄱ,ㄴ,ㄷ\n", "XX");
    EXPECT_EQ(LocaleManager::GetString("a"), "一") << "an empty line ends the data";
  }
  {
    auto& t = Start(",a,b,c\nEN,1,2,3\nKR,ㄱ\n", "KR");
    EXPECT_EQ(LocaleManager::GetString("a"), "ㄱ");
    EXPECT_EQ(LocaleManager::GetString("c"), "c");
    EXPECT_EQ(t.log().Count("Miss match Locale String Table : b"), 1);
  }
  {
    auto& t = Start(",a,a\nEN,1,2,3\n", "EN");
    EXPECT_EQ(LocaleManager::GetString("a"), "1");
    EXPECT_TRUE(t.log().Contains("key 'a' appears twice"));
    EXPECT_TRUE(t.log().Contains("cells past the last key"));
  }
  {
    Start("\xEF\xBB\xBF,k\nEN,v\n", "EN");
    EXPECT_EQ(LocaleManager::GetString("k"), "v") << "a byte-order mark is not part of the first key";
  }
}

TEST_F(LocaleTableTest, AChangeReloadsTheStoredLanguageAndRedrawsLocalizedSprites) {
  Start(kTable, "EN");
  auto* o = engine::Object::Create("img_title");
  o->AddComponent<engine::SpriteRenderer>();
  o->AddComponent<LocaleTranslateImage>();
  assets.app().Step();
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->spriteName, "img_title");
  engine::Prefs::SetString("SET_LANGUAGE", "JP");
  LocaleManager::ChangeLocaleLanguage();
  EXPECT_EQ(LocaleManager::GetString("bye"), "さようなら");
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->spriteName, "img_title_jp");
  o->SetActive(false);
  engine::Prefs::SetString("SET_LANGUAGE", "KR");
  LocaleManager::ChangeLocaleLanguage();
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->spriteName, "img_title_kr") << "disabled, it still follows";
}

std::shared_ptr<engine::Material> Look(const std::string& name) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  return m;
}

// The director's fonts and materials, each under its own name.
DirectorFonts Fonts() {
  DirectorFonts f;
  f.en = std::make_shared<engine::FontAsset>(engine::FontAsset{"en", "Sans Bold"});
  f.other = std::make_shared<engine::FontAsset>(engine::FontAsset{"other", "Sans CJK Bold"});
  f.en_normal = Look("en_normal");
  f.other_normal = Look("other_normal");
  f.en_outline = Look("en_outline");
  f.other_outline = Look("other_outline");
  return f;
}

TEST(LocaleManagerFontTest, TheMaterialsFirstNamePartAndTheLanguagePickTheLook) {
  const struct {
    const char* material;  // nullptr: none
    const char* language;
    const char* font;      // nullptr: left as it was
    const char* look;
  } cases[] = {
      {"outline_title", "EN", "en", "en_outline"},   {"outline_title", "JP", "other", "other_outline"},
      {"normal", "KR", "other", "other_normal"},      {"normal_body", "EN", "en", "en_normal"},
      {"title_big", "EN", nullptr, "title_big"},      {"title_big", "JP", "other", "other_normal"},
      {nullptr, "KR", "other", "other_normal"},       {"Outline_title", "EN", nullptr, "Outline_title"},
      // A text already given a language's look keeps it on the next call.
      {"en_outline", "JP", "other", "other_outline"}, {"en_outline", "KR", "other", "other_outline"},
      {"other_outline", "EN", "en", "en_outline"},    {"other_outline", "KR", "other", "other_outline"},
      {"en_normal", "JP", "other", "other_normal"},   {"other_normal", "EN", "en", "en_normal"},
      {"en_title", "EN", nullptr, "en_title"},
  };
  for (const auto& c : cases) {
    engine::test::TestApp t;
    const DirectorFonts fonts = Fonts();
    DirectorFonts::Bind([&fonts] { return &fonts; });
    engine::Prefs::SetString("SET_LANGUAGE", c.language);
    auto* text = engine::Object::Create("label")->AddComponent<engine::TextMesh>();
    if (c.material) text->SetSharedMaterial(Look(c.material));
    LocaleManager::SetFont(text);
    const std::string what = std::string(c.material ? c.material : "(none)") + " " + c.language;
    EXPECT_EQ(text->fontAsset() ? text->fontAsset()->name : std::string("(unchanged)"), c.font ? c.font : "(unchanged)")
        << what;
    EXPECT_EQ(text->sharedMaterial() ? text->sharedMaterial()->name : std::string("(none)"), c.look) << what;
    if (c.font) {
      EXPECT_EQ(text->font, std::string(c.font) == "en" ? "Sans Bold" : "Sans CJK Bold") << what;
    }
  }
  engine::test::TestApp t;
  auto* text = engine::Object::Create("label")->AddComponent<engine::TextMesh>();
  LocaleManager::SetFont(text);
  EXPECT_TRUE(t.log().Contains("the director's fonts are not bound"));
  EXPECT_EQ(text->font, "Sans");
}

TEST_F(LocaleTableTest, ALocalizedTextFollowsTheTableEvenWhileDisabled) {
  Start(kTable, "EN");
  const DirectorFonts fonts = Fonts();
  DirectorFonts::Bind([&fonts] { return &fonts; });
  auto* o = engine::Object::Create("hello");
  auto* text = o->AddComponent<engine::TextMesh>();
  text->SetSharedMaterial(Look("outline_x"));
  auto* translate = o->AddComponent<LocaleTranslate>();
  assets.app().Step();
  EXPECT_EQ(text->text, "Hello");
  EXPECT_EQ(text->sharedMaterial()->name, "en_outline");
  o->SetActive(false);
  engine::Prefs::SetString("SET_LANGUAGE", "KR");
  LocaleManager::ChangeLocaleLanguage();
  EXPECT_EQ(text->text, "안녕하세요");
  EXPECT_EQ(text->fontAsset()->name, "other");
  translate->SetLocaleChange("bye");
  EXPECT_EQ(text->text, "안녕히 가세요");
}

TEST(ShippedStringTableTest, EveryKeyHasATextInEachLanguage) {
  for (const char* code : {"EN", "JP", "KR"}) {
    engine::test::TestApp t;
    engine::Prefs::SetString("SET_LANGUAGE", code);
    LocaleManager::ReloadLocale();
    EXPECT_FALSE(t.log().Contains("Miss match")) << code;
    EXPECT_FALSE(t.log().Contains("not found")) << code;
    EXPECT_GE(LocaleManager::stringTable().size(), 7u) << code;
    for (const auto& [key, text] : LocaleManager::stringTable()) EXPECT_FALSE(text.empty()) << code << " " << key;
    EXPECT_NE(LocaleManager::GetString("m_day").find("{0}"), std::string::npos) << code;
  }
}

TEST(CsvTest, LinesReadAsTheirCells) {
  const struct {
    const char* line;
    std::vector<std::string> cells;
  } cases[] = {
      {"a,\"b, \"\"c\"\"\",d", {"a", "b, \"c\"", "d"}},
      {"a,,b,", {"a", "", "b"}},
      {"\"x\"junk,y", {"x", "y"}},
      {"\"open to the end", {"open to the end"}},
      {"say \"hi\",2", {"say \"hi\"", "2"}},
      {"one\\ntwo,3", {"one\ntwo", "3"}},
      {",", {""}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.line);
    CsvFileReader reader(in);
    CsvRow row;
    row.cells = {"stale", "stale", "stale", "stale"};
    EXPECT_TRUE(reader.ReadRow(row)) << c.line;
    EXPECT_EQ(row.cells, c.cells) << c.line;
  }
}

TEST(CsvTest, LineEndingsAndEmptyLinesEndRows) {
  std::istringstream in("a,b\r\nc\rd\n\ne\n");
  CsvFileReader reader(in);
  CsvRow row;
  std::vector<std::vector<std::string>> rows;
  while (reader.ReadRow(row)) rows.push_back(row.cells);
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}, {"d"}}));
  EXPECT_EQ(row.cells, (std::vector<std::string>{"d"})) << "the empty line leaves the cells";
  EXPECT_EQ(row.LineText, "");
}

TEST(CsvTest, WrittenRowsStayOnOneLineAndReadBack) {
  std::ostringstream out;
  CsvFileWriter writer(out);
  CsvRow written{{"x", "first line\nsecond, \"quoted\""}, ""};
  writer.WriteRow(written);
  CsvRow plain{{"a", "b"}, ""};
  writer.WriteRow(plain);
  EXPECT_EQ(out.str(), "x,\"first line\\nsecond, \"\"quoted\"\"\"\na,b\n");
  EXPECT_EQ(written.LineText, "x,\"first line\\nsecond, \"\"quoted\"\"\"");

  std::istringstream in(out.str());
  CsvFileReader reader(in);
  CsvRow back;
  ASSERT_TRUE(reader.ReadRow(back));
  EXPECT_EQ(back.cells, written.cells);
  ASSERT_TRUE(reader.ReadRow(back));
  EXPECT_EQ(back.cells, plain.cells);
  EXPECT_FALSE(reader.ReadRow(back));
}

TEST_F(LocaleTableTest, TheOlderTableChoosesItsLanguageFromTheDeviceOnce) {
  assets.Write("strings/platformCommonText.csv", ",ok\nEN,OK\nDK,Okay\n");
  assets.Write("strings/StringTable.csv", ",quit\nEN,Quit\nDK,Afslut\n");
  assets.Start();
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Danish);
  EXPECT_EQ(Locale::name(), "DK");
  EXPECT_EQ(Locale::GetString("ok"), "Okay");
  EXPECT_EQ(Locale::GetString("quit"), "Afslut");
  EXPECT_EQ(Locale::GetString("other"), "other");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
  EXPECT_EQ(Locale::current(), LocaleType::DK) << "chosen once";

  LocaleString s;
  s.SetAll("-");
  s.Set("DK", "dansk");
  s.Set("XX", "nothing");
  EXPECT_EQ(std::string(s), "dansk");
  EXPECT_EQ(s.EN, "-");
}

}  // namespace
}  // namespace scene::test
