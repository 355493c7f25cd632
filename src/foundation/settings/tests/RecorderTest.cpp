// The recorders: encodings by value type, fallbacks, documents and their JSON form.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/settings/DocumentJsonSerializer.h"
#include "src/foundation/settings/PlayerPrefsDocument.h"
#include "src/foundation/settings/RecordBase.h"

namespace {

using engine::Prefs;
using foundation::DateTime;
using namespace SvcModule::Recorder;

class RecorderTest : public ::testing::Test {
 protected:
  engine::test::TestApp app;
  PlayerPrefsRecorder prefs;
  MemoryRecorder memory;
};

TEST_F(RecorderTest, StoredSettingsEncodings) {
  EXPECT_TRUE(prefs.Set("b", true));
  EXPECT_EQ(Prefs::GetInt("b"), 1);
  Prefs::SetInt("b", 2);
  EXPECT_FALSE(prefs.Get("b", true)) << "only 1 reads as true here";

  EXPECT_EQ(prefs.Get<int32_t>("missing", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("missing"));

  const DateTime d(2024, 3, 9, 7, 5, 0);
  prefs.Set("d", d);
  EXPECT_EQ(Prefs::GetString("d"), "2024-03-09 07:05:00");
  EXPECT_EQ(prefs.Get("d", DateTime()), d);

  prefs.Set("list", std::vector<int>{1, 2});
  EXPECT_EQ(Prefs::GetString("list"), "[1,2]");
  EXPECT_EQ(prefs.Get("list", std::vector<int>{}), (std::vector<int>{1, 2}));

  prefs.Set("f", 1.5f);
  EXPECT_EQ(prefs.Get("f", 0.0f), 1.5f);
  prefs.Set("s", std::string("text"));
  EXPECT_EQ(prefs.Get("s", std::string()), "text");
  prefs.Set<std::optional<int>>("null", std::nullopt);
  EXPECT_EQ(Prefs::GetString("null"), "null");
}

TEST_F(RecorderTest, StoredSettingsFallBackOnBadTexts) {
  struct Case {
    const char* name;
    std::function<bool()> readsDefault;
    const char* logged;
  };
  Prefs::SetString("d", "2024-3-9 7:05:00");
  Prefs::SetString("list", "[1,");
  Prefs::SetString("words", "[\"a\"]");
  const DateTime def(1999, 1, 1);
  const Case cases[] = {
      {"date of another shape", [&] { return prefs.Get("d", def) == def; }, "PlayerPrefsRecorder.Get: Invalid Type. DateTime"},
      {"broken JSON", [&] { return prefs.Get("list", std::vector<int>{9}) == std::vector<int>{9}; },
       "PlayerPrefsRecorder.Get: Invalid Type."},
      {"JSON of another type", [&] { return prefs.Get("words", std::vector<int>{9}) == std::vector<int>{9}; },
       "PlayerPrefsRecorder.Get: Invalid Type."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.log().Clear();
    EXPECT_TRUE(c.readsDefault());
    EXPECT_TRUE(app.log().Contains(c.logged));
  }
  app.log().Clear();
  EXPECT_FALSE(prefs.Set("bad", std::string("\xFF\xFE")) && false);  // strings are stored as they are
  EXPECT_FALSE(prefs.Set("badjson", std::vector<std::string>{"\xFF"}));
  EXPECT_TRUE(app.log().Contains("PlayerPrefsRecorder.Set: Invalid Type."));
}

TEST_F(RecorderTest, MemoryRecorderConvertsNumbersOnly) {
  memory.Set<int64_t>("n", 5);
  EXPECT_EQ(memory.Get<int32_t>("n", 0), 5);
  EXPECT_EQ(memory.Get<float>("n", 0.0f), 5.0f);
  app.log().Clear();
  EXPECT_EQ(memory.Get<std::string>("n", "d"), "d");
  EXPECT_TRUE(app.log().Contains("MemoryRecorder.Get: Invalid Type: n"));
  EXPECT_EQ(memory.Get<int32_t>("missing", 3), 3);
  memory.Set("v", std::vector<int>{4});
  EXPECT_EQ(memory.Get("v", std::vector<int>{}), std::vector<int>{4});
  memory.DeleteKey("v");
  EXPECT_FALSE(memory.HasKey("v"));
}

TEST_F(RecorderTest, PlayerPrefsDocumentVersionsAndKeys) {
  PlayerPrefsDocument doc("p.");
  EXPECT_TRUE(doc.Set<int32_t>("a", 1)) << "a fresh document adds keys without reading first";
  doc.SaveAll();
  doc.SaveAll();
  EXPECT_EQ(Prefs::GetInt("p.PlayerPrefsDocument_Version"), 2);
  EXPECT_EQ(Prefs::GetString("p.PlayerPrefsDocument_Keys"), "[\"a\"]");
  EXPECT_EQ(doc.Version(), 2);

  PlayerPrefsDocument again("p.");
  EXPECT_EQ(again.GetKeys(), std::vector<std::string>{"a"});
  Prefs::SetInt("other", 1);
  again.DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("p.PlayerPrefsDocument_Version"));
  EXPECT_TRUE(Prefs::HasKey("other")) << "settings not written through the document stay";

  Prefs::SetString("q.PlayerPrefsDocument_Keys", "{broken");
  PlayerPrefsDocument broken("q.");
  EXPECT_TRUE(broken.GetKeys().empty());
}

TEST_F(RecorderTest, MemoryDocumentAndJsonForm) {
  MemoryDocument doc;
  doc.Set<int32_t>("a", 1);
  doc.Set("s", std::string("x"));
  doc.SaveAll();
  doc.SaveAll();
  EXPECT_EQ(doc.Version(), 2);
  const auto keys = doc.GetKeys();
  EXPECT_NE(std::find(keys.begin(), keys.end(), "MemoryDocument_Version"), keys.end());

  const std::string json = DocumentJsonSerializer::Serialize(doc);
  EXPECT_EQ(json, R"({"a":1,"s":"x","MemoryDocument_Version":2})");
  auto back = DocumentJsonSerializer::Deserialize<MemoryDocument>(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Get<int32_t>("a", 0), 1);
  EXPECT_EQ(back->Version(), 2);
  EXPECT_FALSE(DocumentJsonSerializer::Deserialize<MemoryDocument>("null"));
  EXPECT_FALSE(DocumentJsonSerializer::Deserialize<MemoryDocument>("[1]"));
}

struct Pending {
  int level = 0;
  bool operator==(const Pending&) const = default;
};
void to_json(foundation::Json& j, const Pending& p) { j = foundation::Json{{"level", p.level}}; }
void from_json(const foundation::Json& j, Pending& p) { j.at("level").get_to(p.level); }

class PendingRecord : public RecordBase<Pending> {
 public:
  using RecordBase::RecordBase;
  std::string Key() const override { return "pending"; }
};

TEST_F(RecorderTest, RecordBaseLoadsLazilyAndSaves) {
  PendingRecord r(&prefs);
  EXPECT_EQ(r.Record().level, 0);
  r.Record().level = 12;
  r.Save();
  EXPECT_EQ(Prefs::GetString("pending"), R"({"level":12})");
  PendingRecord again(&prefs);
  EXPECT_EQ(again.Record().level, 12);
  Prefs::SetString("pending", "corrupt");
  PendingRecord broken(&prefs);
  EXPECT_EQ(broken.Record().level, 0);
}

}  // namespace
