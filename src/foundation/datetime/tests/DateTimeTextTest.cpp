// Date texts, relative-time texts, spans, hashes, index lists, Base64 and wildcards.
#include <gtest/gtest.h>

#include "engine/testing/TestApp.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/foundation/datetime/DateTimeExtension.h"
#include "src/foundation/datetime/DateTimeHelper.h"
#include "src/foundation/datetime/StringExt.h"
#include "src/foundation/datetime/StringExtension.h"
#include "src/foundation/datetime/TimeSpanExtension.h"

namespace {

using foundation::DateTime;
using foundation::DayOfWeek;
using foundation::TimeSpan;
using SvcModule::Utility::DateTimeExtension;

TEST(DateTimeTest, CalendarArithmetic) {
  const DateTime d(2024, 3, 9, 7, 5, 0);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 3);
  EXPECT_EQ(d.Day(), 9);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1).Month(), 3);
  EXPECT_EQ((DateTime(2024, 3, 10) - DateTime(2024, 3, 9, 12, 0, 0)).TotalHours(), 12);
  EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
  EXPECT_EQ(DateTime().AddDays(-5).Ticks(), 0) << "clamped, not wrapped";
}

TEST(DateTimeTest, ExactTextsRoundTripAndRejectOtherShapes) {
  const DateTime d(2024, 3, 9, 7, 5, 0);
  EXPECT_EQ(DateTimeExtension::ToExactString(d), "2024-03-09 07:05:00");
  EXPECT_EQ(DateTimeExtension::ToExactDateTime(std::string("2024-03-09 07:05:00")), d);
  for (const char* bad : {"2024-3-9 7:05:00", "2024-03-09T07:05:00", "2024-02-30 00:00:00", "2024-03-09 24:00:00",
                          "", " 2024-03-09 07:05:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(DateTimeExtension::ToExactDateTime(std::string(bad)), foundation::FormatException);
    EXPECT_EQ(DateTimeExtension::ToExactDateTimeOrDefault(std::string(bad)).Ticks(), 0);
  }
  EXPECT_THROW(DateTimeExtension::ToExactDateTime(std::nullopt), std::invalid_argument);
  EXPECT_EQ(DateTimeExtension::ToExactDateTimeOrDefault(std::nullopt).Ticks(), 0);
}

TEST(DateTimeTest, FriendlyRelativeTime) {
  engine::test::TestApp app;  // now = 2027-01-01 00:00:00 UTC
  const DateTime now = DateTime::UtcNow();
  struct Case {
    double secondsAgo;  // negative: in the future
    const char* text;
  };
  const Case cases[] = {
      {0, "Right Now!"},
      {30.5, "30 Seconds Ago"},
      {-30.5, "in 30 seconds"},
      {1.5, "One Second Ago"},
      {-1.5, "in one second"},
      {0.5, "0 Seconds Ago"},
      {90, "A Minute Ago"},
      {-90, "In A Minute"},
      {44 * 60, "44 Minutes Ago"},
      {-44 * 60, "In 44 Minutes"},
      {45 * 60, "An Hour Ago"},
      {90 * 60, "1 Hours Ago"},
      {-5 * 3600, "In 5 Hours"},
      {36 * 3600, "Yesterday"},
      {-36 * 3600, "Tomorrow"},
      {3.5 * 86400, "3 Days Ago"},
      {45 * 86400.0, "One Month Ago"},
      {90.5 * 86400, "3 Months Ago"},
      {-90.5 * 86400, "In 3 Months"},
      {362 * 86400.0, "One Year Ago"},
      {400 * 86400.0, "One Year Ago"},
      {800 * 86400.0, "2 Years Ago"},
      {-800 * 86400.0, "In 2 Years"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tollary::DateTimeHelper::GetFriendlyRelativeTime(now.Add(TimeSpan::FromSeconds(-c.secondsAgo))), c.text);
  }
}

TEST(DateTimeTest, RelativeDateOfSpans) {
  struct Case {
    double minutes;
    const char* text;
  };
  const Case cases[] = {
      {0.5, "Seconds"},     {1, "1 Min"},        {2.5, "2 Min"},          {3.5, "4 Min"},
      {-10, "10 Min from Now"}, {60, "1 Hr"},    {150, "2 Hrs"},          {1500, "1 Day"},
      {3 * 1440, "3 Days"}, {45 * 1440, "a Month"}, {100 * 1440, "3 Months"}, {400 * 1440, "a Year"},
      {800 * 1440, "2 Years"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tollary::DateTimeHelper::ToRelativeDate(TimeSpan::FromMinutes(c.minutes)), c.text);
  }
  engine::test::TestApp app;
  EXPECT_EQ(Tollary::DateTimeHelper::ToRelativeDate(DateTime::Now().AddMinutes(5)), "5 Min from Now");
}

TEST(DateTimeTest, StartOfWeek) {
  const DateTime wednesday(2024, 3, 13, 15, 30, 0);
  EXPECT_EQ(Tollary::DateTimeHelper::StartOfWeek(wednesday, DayOfWeek::Monday), DateTime(2024, 3, 11));
  EXPECT_EQ(Tollary::DateTimeHelper::StartOfWeek(wednesday, DayOfWeek::Wednesday), DateTime(2024, 3, 13));
  EXPECT_EQ(Tollary::DateTimeHelper::StartOfWeek(wednesday, DayOfWeek::Thursday), DateTime(2024, 3, 7));
}

TEST(DateTimeTest, PrettySpans) {
  using SvcModule::Utility::TimeSpanExtension;
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan(2, 3, 0, 0)), "2 days");
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan(5, 3, 7)), "05:03:07");
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan()), "00:00:00");
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan(1, 0, 0, 0)), "24:00:00");
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan(25, 0, 0)), "1 days");
  EXPECT_EQ(TimeSpanExtension::ToPrettyString(TimeSpan(23, 59, 59)), "23:59:59");
}

TEST(StringTextTest, HashIsDjb2OverUtf16) {
  using SvcModule::Utility::StringExtension;
  EXPECT_EQ(StringExtension::Hash(""), 5381u);
  EXPECT_EQ(StringExtension::Hash("abc"), 193485963u);
  // One UTF-16 unit for é, two for an emoji.
  EXPECT_EQ(StringExtension::Hash("\xC3\xA9"), 5381u * 33 + 0xE9);
  EXPECT_EQ(StringExtension::Hash("\xF0\x9F\x98\x80"), (5381u * 33 + 0xD83D) * 33 + 0xDE00);
}

TEST(StringTextTest, QueryToIndices) {
  using SvcModule::Utility::StringExtension;
  struct Case {
    const char* query;
    std::vector<int> indices;
    const char* logged;
  };
  const Case cases[] = {
      {"2,4-6", {2, 4, 5, 6}, nullptr},
      {"-3", {-3}, nullptr},
      {"7-", {7, 8, 9}, nullptr},
      {"-", {1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr},
      {"5-3", {}, "시작 숫자가 뒤 숫자보다 큽니다. 5-3"},
      {"1-2-3", {}, "나눠진 부분이 하이픈으로 연결되어 있지 않습니다: 1-2-3"},
      {"x-2,3", {3}, "하이픈 앞을 숫자로 변환할 수 없습니다: x-2 -> x"},
      {"2-y", {}, "하이픈 뒤를 숫자로 변환할 수 없습니다: 2-y -> y"},
      {",,1, 2 ,", {1, 2}, nullptr},
  };
  engine::test::TestApp app;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    app.log().Clear();
    auto seq = StringExtension::QueryToIndices(c.query, 1, 9);
    EXPECT_TRUE(app.log().lines().empty()) << "nothing is parsed before the walk";
    EXPECT_EQ(seq.ToList(), c.indices);
    if (c.logged) {
      EXPECT_TRUE(app.log().Contains(c.logged));
      EXPECT_TRUE(app.log().Contains("은 변환할 수 없습니다."));
    }
  }
  // A huge open range can be walked partly without building it.
  int seen = 0;
  StringExtension::QueryToIndices("-", 0, 2000000000).ForEach([&](int) { return ++seen < 10; });
  EXPECT_EQ(seen, 10);
}

TEST(StringTextTest, Base64AndWildcards) {
  using Tollary::StringExt;
  using Tollary::TextEncoding;
  EXPECT_EQ(StringExt::Base64Encode("hello", TextEncoding::UTF8), "aGVsbG8=");
  EXPECT_EQ(StringExt::Base64Encode("hi", TextEncoding::Unicode), "aABpAA==");
  EXPECT_EQ(StringExt::Base64Decode("aABpAA==", TextEncoding::Unicode), "hi");
  EXPECT_EQ(StringExt::Base64Decode("w6k=", TextEncoding::UTF8), "\xC3\xA9");
  EXPECT_EQ(StringExt::Base64Decode("w6k=", TextEncoding::ASCII), "??");
  EXPECT_THROW(StringExt::Base64Decode("abc", TextEncoding::UTF8), foundation::FormatException);
  EXPECT_THROW(StringExt::Base64Decode("ab=c", TextEncoding::UTF8), foundation::FormatException);

  EXPECT_FALSE(StringExt::IsBase64String("abcde"));
  EXPECT_TRUE(StringExt::IsBase64String("aGk= "));
  EXPECT_FALSE(StringExt::IsBase64String("aGk===="));
  EXPECT_FALSE(StringExt::IsBase64String("a-b_"));

  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"Hello.txt", "h*.TXT", true}, {"Hello.txt", "?ello.txt", true}, {"Hello.txt", "H.llo.txt", false},
      {"a\nb", "a*b", true},         {"abc", "a?", false},             {"", "*", true},
      {"aaab", "*a*b", true},        {"ab", "*c", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
    EXPECT_EQ(StringExt::Like(c.text, c.pattern), c.match);
  }
}

}  // namespace

namespace stamp {

struct Stamped {
  foundation::DateTime at;
  std::vector<foundation::DateTime> more;
};
NF_JSON_RECORD(Stamped, at, more)

}  // namespace stamp

namespace {

// The JSON facade writes a date-time as a quoted text, local time turned universal.
TEST(DateTimeTest, JsonFacadeFormOfDateTimes) {
  engine::test::TestApp app;
  app.clock().SetLocalOffsetSeconds(9 * 3600);
  using foundation::DateTimeKind;
  struct Case {
    const char* name;
    DateTime value;
    std::string text;
    DateTime readBack;
  };
  const DateTime utc(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  const Case cases[] = {
      {"universal gets a Z", utc, "\"2024-01-02T03:04:05Z\"", utc},
      {"unspecified is written unchanged", DateTime(2024, 1, 2, 3, 4, 5), "\"2024-01-02T03:04:05\"",
       DateTime(2024, 1, 2, 3, 4, 5)},
      {"local is turned universal", DateTime(2024, 1, 2, 12, 4, 5, DateTimeKind::Local), "\"2024-01-02T03:04:05Z\"",
       utc},
      {"fraction left out", utc.AddTicks(1234567), "\"2024-01-02T03:04:05Z\"", utc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = foundation::SimpleJsonConverter::Serialize(stamp::Stamped{c.value, {c.value}});
    EXPECT_EQ(text, "{\n\t\"at\":" + c.text + ",\n\t\"more\":[\n\t\t" + c.text + "\n\t]\n}");
    const auto back = foundation::SimpleJsonConverter::Deserialize<stamp::Stamped>(text);
    EXPECT_EQ(back.at, c.readBack);
    EXPECT_EQ(back.at.Kind(), c.text.find('Z') != std::string::npos ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  }
  for (const char* bad : {"{\"at\":\"2024-02-30T00:00:00\"}", "{\"at\":20240102}", "{\"at\":\"tomorrow\"}"})
    EXPECT_THROW(foundation::SimpleJsonConverter::Deserialize<stamp::Stamped>(bad),
                 foundation::JsonSerializationException)
        << bad;
}

}  // namespace
