// The time module's conversions: SNTP timestamps, milliseconds since 1970 and the
// remaining-time text.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestApp.h"
#include "src/network/time/DateTimeExtension.h"
#include "src/network/time/GoogleNTPTimeGetter.h"
#include "src/network/time/TimeSpanExtension.h"

namespace SvcModule::TimeUtility {
namespace {

using foundation::DateTime;
using foundation::DateTimeKind;
using foundation::TimeSpan;

TEST(TimeUtilityTest, NetworkTimeReadsTheTransmitTimestamp) {
  engine::test::TestApp app;  // "now" for a zero timestamp comes from its clock
  struct Case {
    uint32_t seconds;
    uint32_t fraction;
    bool ok;
    int64_t unixMs;
  };
  const Case cases[] = {
      {0, 0, false, 0},
      {2208988800u, 0, true, 0},
      {2208988801u, 0x80000000u, true, 1500},
      {0, 0x40000000u, true, -2208988800000LL + 250},  // only a fraction: still a time
      {0xFFFFFFFFu, 0xFFFFFFFFu, true, (0xFFFFFFFFLL - 2208988800LL) * 1000 + 999},
  };
  for (const Case& c : cases) {
    std::string buffer(48, '\0');
    for (int i = 0; i < 4; ++i) {
      buffer[40 + i] = static_cast<char>((c.seconds >> (24 - 8 * i)) & 0xFF);
      buffer[44 + i] = static_cast<char>((c.fraction >> (24 - 8 * i)) & 0xFF);
    }
    const auto [ok, time] = GoogleNTPTimeGetter::ParseNetworkTime(buffer);
    EXPECT_EQ(ok, c.ok) << c.seconds;
    if (c.ok) EXPECT_EQ(DateTimeExtension::ToTimestamp(time), c.unixMs) << c.seconds;
    else EXPECT_EQ(time, DateTime::UtcNow());
  }
  EXPECT_EQ(GoogleNTPTimeGetter::SwapEndianness(0x11223344u), 0x44332211u);
  EXPECT_EQ(GoogleNTPTimeGetter::SwapEndianness(0xAABBCCDD11223344ull), 0x44332211u);
}

TEST(TimeUtilityTest, MillisecondsSince1970) {
  const DateTime epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(DateTimeExtension::ToDateTime(0), epoch);
  EXPECT_EQ(DateTimeExtension::ToDateTime(1709251199000), DateTime(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(DateTimeExtension::ToDateTime(-1000), DateTime(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTimeExtension::ToTimestamp(epoch.AddTicks(15'000)), 1);   // 1.5 ms
  EXPECT_EQ(DateTimeExtension::ToTimestamp(epoch.AddTicks(-15'000)), -1);  // toward zero
  EXPECT_EQ(DateTimeExtension::ToDateTime(INT64_MAX), DateTime::MaxValue());  // clamped, no overflow
  EXPECT_EQ(DateTimeExtension::ToDateTime(INT64_MIN), DateTime::MinValue());
}

TEST(TimeUtilityTest, RemainTimeText) {
  struct Case {
    TimeSpan span;
    const char* dayFormat;
    const char* endText;
    const char* expected;
  };
  const Case cases[] = {
      {TimeSpan(1, 2, 3), "{0} days", "End", "01:02:03"},
      {TimeSpan(2, 0, 0, 1), "{0} days", "End", "3 days"},
      {TimeSpan(1, 0, 0, 0), "D-{0}", "End", "D-2"},
      {TimeSpan(1, 2, 0, 0), "{{{0}}}", "", "{2}"},
      {TimeSpan(), "{0} days", "End", "End"},
      {TimeSpan(0, 0, -5), "{0} days", "End", "End"},
      {TimeSpan(), "{0} days", "  ", "00:00:00"},
      {TimeSpan(23, 59, 59), "{0} days", "End", "23:59:59"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeSpanExtension::ToRemainTimeText(c.span, c.dayFormat, c.endText), c.expected) << c.expected;
}

}  // namespace
}  // namespace SvcModule::TimeUtility
