#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/testing/TestApp.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"

namespace sdk::remoteconfig {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::optional<TaskOutcome> fetch;
  std::optional<bool> activated;
};

Outcome FetchAndActivate(RemoteConfigSdk& sdk) {
  Outcome out;
  sdk.FetchAsync(0, [&](TaskOutcome o) { out.fetch = o; });
  sdk.ActivateAsync([&](TaskOutcome, bool a) { out.activated = a; });
  return out;
}

TEST(RemoteConfigSdkTest, FetchesFromTheDataFoldersFileOrAScript) {
  fs::path dir = fs::temp_directory_path() / ("ninefold-remoteconfig-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  engine::test::TestAppOptions options;
  options.dataPath = dir.string();
  engine::test::TestApp app(options);
  RemoteConfigSdk sdk;
  sdk.reports().SetDelivery(Delivery::Inline);
  sdk.SetDefaultsAsync({{"k", "default"}, {"n", "1"}}, nullptr);

  struct Case {
    const char* name;
    const char* file;  // none: no file
    std::optional<FetchAnswer> scripted;
    LastFetchStatus status;
    FetchFailureReason reason;
    TaskOutcome outcome;
    bool activated;
    const char* k;
  } cases[] = {
      {"no file on the desktop", nullptr, {}, LastFetchStatus::Failure, FetchFailureReason::Error, TaskOutcome::Faulted, false,
       "default"},
      {"a file of texts", R"({"k": "from file", "n": 2})", {}, LastFetchStatus::Success, FetchFailureReason::Invalid,
       TaskOutcome::Completed, true, "from file"},
      {"a file that does not parse", "{oops", {}, LastFetchStatus::Failure, FetchFailureReason::Error, TaskOutcome::Faulted,
       false, "from file"},
      {"scripted throttling", nullptr, FetchAnswer::Throttled(std::chrono::seconds(30)), LastFetchStatus::Failure,
       FetchFailureReason::Throttled, TaskOutcome::Faulted, false, "from file"},
      {"scripted pending", nullptr, FetchAnswer::Pending(), LastFetchStatus::Pending, FetchFailureReason::Invalid,
       TaskOutcome::Completed, false, "from file"},
      {"scripted success", nullptr, FetchAnswer::Success({{"k", "scripted"}}), LastFetchStatus::Success,
       FetchFailureReason::Invalid, TaskOutcome::Completed, true, "scripted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir / RemoteConfigSdk::kFetchFileName);
    if (c.file) std::ofstream(dir / RemoteConfigSdk::kFetchFileName) << c.file;
    if (c.scripted) sdk.fetchAnswers().Push(*c.scripted);
    Outcome o = FetchAndActivate(sdk);
    EXPECT_EQ(o.fetch, c.outcome);
    EXPECT_EQ(o.activated, c.activated);
    EXPECT_EQ(sdk.Info().lastFetchStatus, c.status);
    EXPECT_EQ(sdk.Info().lastFetchFailureReason, c.reason);
    EXPECT_EQ(sdk.GetString("k"), c.k);
  }
  EXPECT_GT(sdk.Info().throttledEndTime, std::chrono::system_clock::time_point{});
  EXPECT_EQ(sdk.GetString("n"), "1") << "the last activation brought no n: the default shows";
  EXPECT_EQ(sdk.GetString("unknown"), "");

  sdk.FailNext("FetchAsync");
  EXPECT_THROW(sdk.FetchAsync(0, nullptr), SdkError);
  sdk.Reset();
  EXPECT_TRUE(sdk.defaults().empty());
  EXPECT_EQ(sdk.Info().lastFetchStatus, LastFetchStatus::Failure);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sdk::remoteconfig
