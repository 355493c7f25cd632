// Event parameters as the analytics SDK receives them, and the text and address helpers.
#include <cmath>
#include <limits>

#include "src/analytics/AnalyticsFirebaseSender.h"
#include "src/analytics/AnalyticsUtils.h"
#include "src/analytics/tests/AnalyticsFixture.h"

namespace analyticstest {
namespace {

using analytics::AnalyticsHelper;
using analytics::AnalyticsUtils;
using sdk::messaging::Parameter;

class EventParametersTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    StartFirebase();
    ASSERT_TRUE(AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create()));
  }
  // The one parameter of that name of the last event the SDK received, as "text:..." or "number:...".
  static std::string Seen(const std::string& key) {
    auto events = sdk::messaging::MessagingSdk::Shared().loggedEvents();
    if (events.empty()) return "(no event)";
    const Parameter* p = events.back().Find(key);
    if (!p) return "(absent)";
    if (p->isText()) return "text:" + std::get<std::string>(p->value);
    if (auto* d = std::get_if<double>(&p->value)) return "number:" + analytics::InvariantNumberText(*d);
    return "whole:" + std::to_string(std::get<int64_t>(p->value));
  }
};

TEST_F(EventParametersTest, ValuesReachTheAnalyticsSdkInTheirSentForm) {
  const std::string t150(150, 'a'), t100(100, 'b');
  struct Case {
    const char* name;
    EventParameters parameters;
    const char* key;
    std::string seen;
  } cases[] = {
      {"positional 3", EventParameters().SetValues({3, nullptr, 2.5}), "v1", "text:3"},
      {"positional null", EventParameters().SetValues({3, nullptr, 2.5}), "v2", "text:"},
      {"positional 2.5, point as separator", EventParameters().SetValues({3, nullptr, 2.5}), "v3", "text:2.5"},
      {"positional float and flag", EventParameters().SetValues({0.1f, true}), "v1", "text:0.1"},
      {"150 characters are cut to 97 and a mark", EventParameters().Add("long", t150), "long",
       "text:" + std::string(97, 'a') + "___"},
      {"exactly 100 stay whole", EventParameters().Add("edge", t100), "edge", "text:" + t100},
      {"a named number stays a number", EventParameters().Add("value", 12.5), "value", "number:12.5"},
      {"a named whole number goes as its text", EventParameters(std::make_shared<EventParameters::Data>(
                                                     EventParameters::Data{{{"n", EventValue(7)}}, {}})),
       "n", "text:7"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(AnalyticsHelper::LogEvent("p", analytics::FIREBASE, c.parameters));
    EXPECT_EQ(Seen(c.key), c.seen);
  }
  EXPECT_EQ(t.log().Count("String_parameter_values_can_be_up_to_100_characters_long.:_(p,_long,_aaaaaaaaaa)"), 1);
}

TEST_F(EventParametersTest, ACutNeverSplitsACharacter) {
  std::string kana;
  for (int i = 0; i < 120; ++i) kana += "\xE3\x81\x82";  // あ
  AnalyticsHelper::LogEvent("p", analytics::FIREBASE, EventParameters().Add("jp", kana));
  std::string expected;
  for (int i = 0; i < 97; ++i) expected += "\xE3\x81\x82";
  EXPECT_EQ(Seen("jp"), "text:" + expected + "___");
}

class FirebaseSenderTest : public AnalyticsTest {};

TEST_F(FirebaseSenderTest, WorkBeforeTheChecksEndWaitsAndTheAppIsDisposedAtQuit) {
  auto& sdk = sdk::messaging::MessagingSdk::Shared();
  ASSERT_TRUE(AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create()));
  AnalyticsHelper::SetUserProperty("vid", "v-1");
  AnalyticsHelper::LogEvent("early", {1});
  EXPECT_TRUE(sdk.userProperties().empty());
  EXPECT_TRUE(sdk.loggedEvents().empty());
  EXPECT_EQ(AnalyticsHelper::GetUserProperty("vid", analytics::FIREBASE), "") << "the SDK cannot answer it";
  StartFirebase();
  EXPECT_EQ(sdk.userProperties().at("vid"), "v-1");
  ASSERT_EQ(sdk.loggedEvents().size(), 1u);
  EXPECT_EQ(sdk.loggedEvents()[0].name, "early");
  EXPECT_TRUE(sdk.appCreated());
  t.app().Quit();
  EXPECT_FALSE(sdk.appCreated());
}

TEST_F(FirebaseSenderTest, AfterAFailedCheckNothingReachesTheSdk) {
  auto& sdk = sdk::messaging::MessagingSdk::Shared();
  ASSERT_TRUE(AnalyticsHelper::AddSender(analytics::AnalyticsFirebaseSender::Create()));
  AnalyticsHelper::SetUserProperty("vid", "v-1");
  StartFirebase(sdk::messaging::DependencyStatus::Missing);
  AnalyticsHelper::LogEvent("late", {1});
  EXPECT_TRUE(sdk.userProperties().empty());
  EXPECT_TRUE(sdk.loggedEvents().empty());
  EXPECT_FALSE(sdk.appCreated());
}

TEST(EventValueText, NumbersReadTheSameEverywhere) {
  struct Case {
    EventValue value;
    const char* text;
  } cases[] = {
      {3, "3"},          {-42L, "-42"},      {2.5, "2.5"},         {0.1, "0.1"},
      {1e15, "1E+15"},   {123456.0, "123456"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
      {1.5f, "1.5"},     {16.6666679f, "16.666668"}, {false, "False"}, {nullptr, ""},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"}, {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {"text", "text"},
  };
  for (auto& c : cases) EXPECT_EQ(c.value.ToInvariantString(), c.text);
}

TEST(AnalyticsUtilsTest, QueriesAndAddresses) {
  StringDict ab{{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(AnalyticsUtils::ConvertUriQuery2Dict("?a=1&b=2"), ab);
  EXPECT_EQ(AnalyticsUtils::ConvertDict2UriQuery(ab), "?a=1&b=2");
  EXPECT_EQ(AnalyticsUtils::AddDict2Uri("https://logs.example/", {{"a", "1"}}), "https://logs.example/?a=1");
  EXPECT_EQ(AnalyticsUtils::AddDict2Uri("https://logs.example/p?a=0&c=3", {{"a", "1"}, {"b", "2"}}),
            "https://logs.example/p?a=1&c=3&b=2");
  EXPECT_EQ(AnalyticsUtils::AddEventQueries2Uri("https://logs.example/", "open", {5, nullptr}),
            "https://logs.example/?e=open&v1=5&v2=");
  for (const char* broken : {"?a", "?a=1&a=2"}) EXPECT_TRUE(AnalyticsUtils::ConvertUriQuery2Dict(broken).empty()) << broken;
  EXPECT_TRUE(AnalyticsUtils::ConvertUriQuery2Dict("").empty());
  EXPECT_EQ(AnalyticsUtils::ConvertDict2UriQuery({}), "");
  EXPECT_EQ(AnalyticsUtils::Convert2AlphanumericOrUnderscore("가-b"), "__b") << "one mark per character";
  EXPECT_EQ(AnalyticsUtils::TruncateText("abcdef", 4, "."), "abc.");
}

TEST(EventParametersSetTest, CopiesShareAndClonesDoNot) {
  EventParameters a;
  EventParameters shared = a;
  EventParameters clone = a.Clone();
  a.Add("k", "v");
  EXPECT_NE(shared.Find("k"), nullptr);
  EXPECT_EQ(clone.Find("k"), nullptr);
  EXPECT_THROW(a.Add("k", 1.0), std::invalid_argument);
  a.AddUserProperties({{"k", "other"}, {"up", "1"}});
  EXPECT_EQ(a.ToStringDictionary(), (StringDict{{"k", "v"}, {"up", "1"}})) << "a parameter keeps its value";
}

}  // namespace
}  // namespace analyticstest
