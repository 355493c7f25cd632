// The event-log record: its fixed keys and their order, the escaping of every value, the
// texts of the numbers and the platform, and the events that make no record.
#include <fstream>
#include <regex>

#include "src/analytics/skiff/RillmarkDataBuilder.h"
#include "src/analytics/tests/SkiffFixture.h"
#include "src/platform/Platform.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsSkiffSender;
using analytics::RillmarkDataBuilder;

class SkiffRecordTest : public SkiffTest {
 protected:
  std::unique_ptr<SkiffRun> run = Start(false);

  analytics::LogSchema OnlyRecord() {
    auto all = run->db().All(AnalyticsSkiffSender::DatabaseCollectionName);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? analytics::LogSchema{} : all.front();
  }
  static std::string Value(const analytics::LogSchema& log, const std::string& key) {
    for (const auto& [k, v] : log.Log)
      if (k == key) return v;
    return "(absent)";
  }
};

TEST_F(SkiffRecordTest, TheFixedKeysLeadInTheirOrderAndEveryValueIsEscapedOnce) {
  run->Offline(true);  // the record stays in the queue
  run->device->vendor = "v/1+2";
  platform::Platform::SetLTV(1.5f);
  platform::Platform::SetTotalPurchaseCount(3);
  platform::Profile::SetCampaign("spring sale");
  run->sender->SetUserProperty("VantorId", "u 1");
  run->sender->SetUserProperty("vid", "not in the record");
  run->sender->DispatchLog("stage_clear", {{"level", "3"}, {"name", "a&b=c d\xc3\xa9~"}});

  const analytics::LogSchema log = OnlyRecord();
  std::vector<std::string> keys;
  for (const auto& [k, v] : log.Log) keys.push_back(k);
  std::vector<std::string> expected(std::begin(RillmarkDataBuilder::kFixedKeys), std::end(RillmarkDataBuilder::kFixedKeys));
  ASSERT_EQ(expected.size(), 27u);
  expected.push_back("level");
  expected.push_back("name");
  EXPECT_EQ(keys, expected);

  EXPECT_TRUE(std::regex_match(Value(log, "log_guid"), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_EQ(Value(log, "log_guid"), log.LogSchemaId);
  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"event", "stage_clear"},
      {"logdate", "2026-12-31%2000%3A00%3A00%20GMT"},  // the test clock's start
      {"vid", "v%2F1%2B2"},
      {"vantor_id", "u%201"},
      {"ltv", "1.5"},
      {"tpc", "3"},
      {"c", "spring%20sale"},
      {"af_id", "1798675200000-1234567890123456789"},
      {"agreed_tos", "False"},
      {"platform", "LinuxPlayer"},
      {"it", platform::Profile::InstallTimeStr()},  // escaped by the profile, not again
      {"name", "a%26b%3Dc%20d%C3%A9~"},
      {"level", "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(log, c.key), c.value) << c.key;
}

TEST_F(SkiffRecordTest, ThePlatformTextFollowsTheRunningPlatform) {
  using engine::RuntimePlatform;
  const std::pair<RuntimePlatform, const char*> cases[] = {
      {RuntimePlatform::IPhonePlayer, "IOS"},      {RuntimePlatform::OSXPlayer, "IOS"},
      {RuntimePlatform::OSXEditor, "IOS"},         {RuntimePlatform::Android, "ANDROID"},
      {RuntimePlatform::LinuxPlayer, "LinuxPlayer"}, {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
  };
  for (const auto& [p, text] : cases) {
    engine::Application::SetPlatform(p);
    EXPECT_EQ(RillmarkDataBuilder::PlatformName(), text);
  }
}

TEST_F(SkiffRecordTest, AParameterNamedLikeAFixedKeyMakesNoRecord) {
  run->Offline(true);
  ASSERT_TRUE(analytics::AnalyticsHelper::AddSender(run->sender));
  analytics::AnalyticsHelper::LogEvent("with_vid", analytics::SKIFF, analytics::StringDict{{"vid", "someone else"}});
  EXPECT_EQ(run->Queued(), 0);
  EXPECT_TRUE(run->app->log().Contains("An_item_with_the_same_key_has_already_been_added._Key:_vid"));
  // The channel still takes the next event.
  analytics::AnalyticsHelper::LogEvent("plain", analytics::SKIFF, {1});
  EXPECT_EQ(run->Queued(), 1);
  EXPECT_EQ(Value(OnlyRecord(), "v1"), "1");
  analytics::AnalyticsHelper::RemoveSender(run->sender);
}

TEST_F(SkiffRecordTest, AnUnreadableQueueFileIsSetAsideAndTheQueueStartsEmpty) {
  run.reset();
  const std::string file = data.file(AnalyticsSkiffSender::DatabaseFileName);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
  run = Start(false);
  run->Offline(true);
  EXPECT_TRUE(run->app->log().Contains("set aside as"));
  EXPECT_TRUE(std::filesystem::exists(file + ".corrupt"));
  run->sender->DispatchLog("after", {});
  EXPECT_EQ(run->Queued(), 1);
}

// The queue keeps a record's texts exactly, whatever they hold.
TEST(SkiffQueueFileTest, ARecordComesBackFromTheQueueAsItWasStored) {
  const analytics::StringDict cases[] = {
      {{"event", "plain"}, {"v1", "a%20b"}},
      {{"quote\"and\\slash", "\"\\/"}, {"controls", std::string("\x01\t\n\x1f", 4)}},
      {{"v1", "\xed\x95\x9c\xea\xb8\x80"}, {"\xe6\x97\xa5", "\xe6\x9c\xac"}},  // UTF-8 keys and values
      {{"empty", ""}, {"", "no key"}},
  };
  analytics::RillmarkDatabase db(":memory:");
  int n = 0;
  for (const auto& record : cases) {
    analytics::LogSchema log;
    log.LogSchemaId = "id" + std::to_string(++n);
    log.EventName = "e";
    log.Log = record;
    ASSERT_TRUE(db.Insert("rillmark", log));
    const auto back = db.Find("rillmark", log.LogSchemaId);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Log, record) << n;
  }
}

}  // namespace
}  // namespace analyticstest
