#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "sdk/crashreport/CrashReporterSdk.h"

namespace sdk::crashreport {
namespace {

TEST(CrashReporterSdkTest, KeepsTagsLinesAndReportsFromAnyThread) {
  CrashReporterSdk sdk;
  sdk.SetUserId("vendor-1");
  sdk.SetCustomKey("iv", "0.1.0");
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&sdk, i] {
      for (int j = 0; j < 50; ++j) sdk.Log("line " + std::to_string(i) + "." + std::to_string(j));
      sdk.LogException({"std::runtime_error", "from " + std::to_string(i), ""});
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(sdk.logLines().size(), 200u);
  EXPECT_EQ(sdk.reportsMade().size(), 4u);
  EXPECT_EQ(sdk.userId(), "vendor-1");
  EXPECT_EQ(sdk.customKeys().at("iv"), "0.1.0");

  sdk.FailNext("LogException");
  EXPECT_THROW(sdk.LogException({"t", "m", ""}), SdkError);
  EXPECT_EQ(sdk.reportsMade().size(), 4u);
  sdk.Reset();
  EXPECT_TRUE(sdk.logLines().empty());
  EXPECT_TRUE(sdk.userId().empty());
}

TEST(CrashReporterSdkTest, KeepsOnlyTheLatestLinesLikeTheRealReporter) {
  CrashReporterSdk sdk;
  const std::string kilobyte(1024, 'x');
  for (int i = 0; i < 100; ++i) sdk.Log(std::to_string(i) + kilobyte);
  auto lines = sdk.logLines();
  size_t bytes = 0;
  for (auto& l : lines) bytes += l.size();
  EXPECT_LE(bytes, CrashReporterSdk::kLogLimitBytes);
  EXPECT_EQ(lines.back().substr(0, 2), "99");
  EXPECT_GT(lines.size(), 50u);
}

}  // namespace
}  // namespace sdk::crashreport
