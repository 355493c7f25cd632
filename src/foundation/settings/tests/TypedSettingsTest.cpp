// Typed stored settings: encodings, defaults, caches and unreadable stored texts.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/settings/DateTimePlayerPrefs.h"
#include "src/foundation/settings/IntPlayerPrefs.h"
#include "src/foundation/settings/JsonPlayerPrefs.h"
#include "src/foundation/settings/PlayerPrefsCacher.h"
#include "src/foundation/settings/PlayerPrefsSerializer.h"
#include "src/foundation/settings/PlayerPrefsUtil.h"
#include "src/foundation/settings/SafeConvertUtil.h"

namespace {

using engine::Prefs;
using foundation::DateTime;
using SvcPlatform::Core::PlayerPrefsUtil;

struct Score {
  int best = 0;
  std::string name;
  bool operator==(const Score&) const = default;
};
void to_json(foundation::Json& j, const Score& s) { j = foundation::Json{{"best", s.best}, {"name", s.name}}; }
void from_json(const foundation::Json& j, Score& s) {
  j.at("best").get_to(s.best);
  j.at("name").get_to(s.name);
}

class TypedSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SvcModule::Utility::PlayerPrefsCacher::Clear(); }
  engine::test::TestApp app;
};

TEST_F(TypedSettingsTest, DatesInTheExactForm) {
  const DateTime d(2024, 3, 9, 7, 5, 0);
  PlayerPrefsUtil::SetDateTime("when", d);
  EXPECT_EQ(Prefs::GetString("when"), "2024-03-09 07:05:00");
  EXPECT_EQ(PlayerPrefsUtil::GetDateTime("when"), d);

  const DateTime fallback(2000, 1, 1);
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    DateTime withDefault;
    DateTime withoutDefault;
    bool logged;
  };
  const Case cases[] = {
      {"missing key", std::nullopt, fallback, DateTime(), false},
      {"other shape", std::string("2024-3-9 7:05:00"), fallback, DateTime(), true},
      {"empty text", std::string(""), fallback, DateTime(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteKey("d");
    if (c.stored) Prefs::SetString("d", *c.stored);
    app.log().Clear();
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("d", fallback), c.withDefault);
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("d"), c.withoutDefault) << "never raises";
    EXPECT_EQ(app.log().Contains("SafeConvertUtil.TryStringToDateTime parse Error : " + c.stored.value_or("")),
              c.logged);
  }
  EXPECT_THROW(SvcPlatform::Core::SafeConvertUtil::StringToDateTime("2024-3-9 7:05:00", "yyyy-MM-dd HH:mm:ss"),
               foundation::FormatException);
  EXPECT_EQ(SvcPlatform::Core::SafeConvertUtil::DateTimeToString(DateTime(2026, 12, 18, 20, 5, 4), "M/d/yy h:mm tt"),
            "12/18/26 8:05 PM");
}

TEST_F(TypedSettingsTest, BoolsAndKeyAssertions) {
  Prefs::SetInt("b", 2);
  EXPECT_TRUE(PlayerPrefsUtil::GetBool("b"));
  EXPECT_TRUE(PlayerPrefsUtil::GetBool("missing", true));
  EXPECT_FALSE(PlayerPrefsUtil::GetBool("missing"));
  PlayerPrefsUtil::SetBool("b", false);
  EXPECT_EQ(Prefs::GetInt("b"), 0);
  app.log().Clear();
  PlayerPrefsUtil::SetBool("", true);
  EXPECT_TRUE(app.log().Contains("PlayerPrefsUtil.SetBool_key_instance_is_null_or_empty"));
  EXPECT_EQ(Prefs::GetInt(""), 1) << "the assertion only logs";
}

TEST_F(TypedSettingsTest, ObjectsThroughTheJsonFacade) {
  PlayerPrefsUtil::SetObject("score", Score{7, "ann"});
  EXPECT_EQ(PlayerPrefsUtil::GetObject<Score>("score"), Score({7, "ann"}));
  Prefs::SetString("empty", "");
  EXPECT_FALSE(PlayerPrefsUtil::GetObject<Score>("empty", Score{1, "d"})) << "the key exists, so no default";
  EXPECT_EQ(PlayerPrefsUtil::GetObject<Score>("nothing", Score{1, "d"}), Score({1, "d"}));
  Prefs::SetString("broken", "{\"best\":");
  EXPECT_FALSE(PlayerPrefsUtil::GetObject<Score>("broken"));
  EXPECT_TRUE(app.log().Contains("broken"));
}

TEST_F(TypedSettingsTest, KeyBoundHelpers) {
  SvcModule::Core::IntPlayerPrefs i("i");
  EXPECT_EQ(i.Get(4), 4);
  i.Set(9);
  EXPECT_EQ(Prefs::GetInt("i"), 9);

  const DateTime d(2030, 1, 1);
  SvcModule::Core::DateTimePlayerPrefs dp("dt", d);
  EXPECT_EQ(dp.Get(), d);
  dp.Set(DateTime(2026, 12, 18, 8, 25, 4));
  EXPECT_EQ(Prefs::GetString("dt"), "12/18/2026 08:25:04");
  EXPECT_EQ(dp.Get(), DateTime(2026, 12, 18, 8, 25, 4));
  Prefs::SetString("dt", "soon");
  EXPECT_EQ(dp.Get(), d);

  SvcModule::Core::JsonPlayerPrefs<Score> jp("js");
  EXPECT_EQ(jp.Get(Score{0, "none"}), Score({0, "none"}));
  EXPECT_FALSE(jp.cache);
  jp.Set(Score{3, "b"});
  EXPECT_EQ(Prefs::GetString("js"), R"({"best":3,"name":"b"})");
  Prefs::SetString("js", R"({"best":4,"name":"c"})");
  EXPECT_EQ(jp.Get(Score{}), Score({3, "b"})) << "cached after the first read";
  SvcModule::Core::JsonPlayerPrefs<Score> fresh("js");
  EXPECT_EQ(fresh.Get(Score{}), Score({4, "c"}));
  Prefs::SetString("js", "[");
  SvcModule::Core::JsonPlayerPrefs<Score> broken("js");
  EXPECT_EQ(broken.Get(Score{1, "x"}), Score({1, "x"}));
  EXPECT_FALSE(broken.cache);
}

TEST_F(TypedSettingsTest, CacherReadsThroughAndWritesThrough) {
  using SvcModule::Utility::PlayerPrefsCacher;
  EXPECT_EQ(PlayerPrefsCacher::GetInt("a", 5), 5);
  EXPECT_EQ(PlayerPrefsCacher::GetInt("a", 7), 5) << "the first default is cached";
  PlayerPrefsCacher::SetInt("a", 3);
  EXPECT_EQ(PlayerPrefsCacher::CachedInts()["a"], 3);
  EXPECT_EQ(Prefs::GetInt("a"), 3);
  Prefs::SetInt("a", 8);
  EXPECT_EQ(PlayerPrefsCacher::GetInt("a", 0), 3) << "changes around the cache are not seen";
  PlayerPrefsCacher::Clear();
  EXPECT_EQ(PlayerPrefsCacher::GetInt("a", 0), 8);

  SvcModule::Utility::CachedDateTimePlayerPrefs c("cd", DateTime(2001, 1, 1));
  c.Set(DateTime(2026, 12, 18, 8, 25, 4));
  EXPECT_EQ(Prefs::GetString("cd"), "12/18/2026 08:25:04");
  EXPECT_EQ(c.Get(), DateTime(2026, 12, 18, 8, 25, 4));
}

TEST_F(TypedSettingsTest, SerializerStoresJsonNotBinary) {
  using foundation::PlayerPrefsSerializer;
  PlayerPrefsSerializer::Save("obj", Score{2, "z"});
  EXPECT_EQ(Prefs::GetString("obj"), R"({"best":2,"name":"z"})");
  EXPECT_EQ(PlayerPrefsSerializer::Load<Score>("obj"), Score({2, "z"}));
  EXPECT_EQ(PlayerPrefsSerializer::Load<Score>("none"), Score());
  Prefs::SetString("obj", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");  // what a binary serialiser left behind
  EXPECT_EQ(PlayerPrefsSerializer::Load<Score>("obj"), Score());
  EXPECT_TRUE(app.log().Contains("PlayerPrefsSerializer.Decode"));
  app.log().Clear();
  PlayerPrefsSerializer::Save<Score>("obj", std::nullopt);
  EXPECT_TRUE(app.log().Contains("PlayerPrefsSerializer.Save_SerializableObject_instance_is_null"));
}

// A type without a JSON form: refused until the handler for such types is installed,
// then stored as null and read back as its default, with a warning naming it.
struct Opaque {
  int secret = 7;
};

TEST_F(TypedSettingsTest, NonSerializableTypesNeedTheirHandler) {
  using foundation::PlayerPrefsSerializer;
  PlayerPrefsSerializer::chain().clear();
  EXPECT_THROW(PlayerPrefsSerializer::Encode(Opaque{1}), foundation::SerializationException);
  PlayerPrefsSerializer::handleNonSerializable(false);  // the value given is not looked at
  ASSERT_EQ(PlayerPrefsSerializer::chain().size(), 1u);
  app.log().Clear();
  PlayerPrefsSerializer::Save("opaque", Opaque{1});
  EXPECT_EQ(Prefs::GetString("opaque"), "null");
  EXPECT_TRUE(app.log().Contains("Opaque is not serializable"));
  EXPECT_EQ(PlayerPrefsSerializer::Load<Opaque>("opaque").secret, 7);
  PlayerPrefsSerializer::handleNonSerializable(true);
  EXPECT_EQ(PlayerPrefsSerializer::chain().size(), 1u) << "a new chain replaces the old one";
  PlayerPrefsSerializer::Save("obj", Score{3, "y"});
  EXPECT_EQ(Prefs::GetString("obj"), R"({"best":3,"name":"y"})") << "types with a JSON form never reach the chain";
  PlayerPrefsSerializer::chain().clear();
}

}  // namespace
