#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/appupdate/AppUpdateLibrary.h"

namespace sdk::appupdate {
namespace {

using engine::RuntimePlatform;

std::string Seen(const UpdateInfoResult& r) {
  return r.success ? "ok " + r.info.ToString() : "error " + std::to_string(r.errorCode);
}
std::string Seen(const UpdateOutcome& o) { return o.error ? "error " + *o.error : "done"; }

TEST(AppUpdateLibraryTest, InformationAndUpdatesAnswerAsScriptedOrAsThePlatformWould) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    std::optional<UpdateInfoResult> info;  // none: the platform's answer
    std::optional<UpdateOutcome> update;
    UpdateOptions options;
    std::string infoSeen;
    std::string updateSeen;
  } cases[] = {
      {"desktop has no store", RuntimePlatform::LinuxPlayer, {}, {}, UpdateOptions::Flexible(), "error -1",
       std::string("error ") + AppUpdateLibrary::kNoStoreError},
      {"android knows no update", RuntimePlatform::Android, {}, {}, UpdateOptions::Immediate(),
       "ok UpdateInfo(availability: NotAvailable, availableVersionCode: 0)", "done"},
      {"android offers 42, player cancels", RuntimePlatform::Android,
       UpdateInfoResult::Success({UpdateAvailability::Available, 42}), UpdateOutcome::Error("canceled"),
       UpdateOptions::Immediate(), "ok UpdateInfo(availability: Available, availableVersionCode: 42)",
       "error canceled"},
      {"request fails on a phone", RuntimePlatform::Android, UpdateInfoResult::Failure(kErrorInternal), {},
       UpdateOptions::Flexible(true), "error -100", "done"},
      {"scripted on a desktop", RuntimePlatform::LinuxPlayer,
       UpdateInfoResult::Success({UpdateAvailability::InProgress, 7}), UpdateOutcome::Done(),
       UpdateOptions::Flexible(), "ok UpdateInfo(availability: InProgress, availableVersionCode: 7)", "done"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp t;
    engine::Application::SetPlatform(c.platform);
    AppUpdateLibrary library;
    library.reports().SetDelivery(Delivery::Inline);
    if (c.info) library.infoAnswers().Push(*c.info);
    if (c.update) library.updateAnswers().Push(*c.update);
    AppUpdateManager manager = library.CreateManager();
    std::string infoSeen, updateSeen;
    UpdateInfo info;
    manager.RequestUpdateInfo([&](UpdateInfoResult r) {
      infoSeen = Seen(r);
      info = r.info;
    });
    manager.StartUpdate(info, c.options, [&](UpdateOutcome o) { updateSeen = Seen(o); });
    EXPECT_EQ(infoSeen, c.infoSeen);
    EXPECT_EQ(updateSeen, c.updateSeen);
    EXPECT_EQ(
        library.calls().Last("StartUpdate")->args,
        (std::vector<std::string>{
            std::to_string(manager.id()), std::to_string(info.availableVersionCode), UpdateTypeName(c.options.type),
            c.options.allowAssetPackDeletion ? "allowAssetPackDeletion=true" : "allowAssetPackDeletion=false"}));
  }
}

TEST(AppUpdateLibraryTest, ResultsArriveWhereTheDeliverySays) {
  engine::test::TestApp t;
  t.app().Service<engine::TaskService>();
  engine::Application::SetPlatform(RuntimePlatform::Android);
  AppUpdateLibrary library;  // the main-thread queue is its default delivery
  AppUpdateManager first = library.CreateManager();
  AppUpdateManager second = library.CreateManager();
  EXPECT_NE(first.id(), second.id());
  std::thread::id where;
  std::atomic<bool> done{false};
  first.RequestUpdateInfo([&](UpdateInfoResult) {
    where = std::this_thread::get_id();
    done = true;
  });
  EXPECT_FALSE(done);  // never inside the call
  ASSERT_TRUE(t.RunUntil([&] { return done.load(); }, 1));
  EXPECT_EQ(where, std::this_thread::get_id());

  library.reports().SetDelivery(Delivery::Worker);
  done = false;
  second.StartUpdate({}, UpdateOptions::Flexible(), [&](UpdateOutcome) {
    where = std::this_thread::get_id();
    done = true;
  });
  ASSERT_TRUE(library.reports().WaitIdle());
  EXPECT_TRUE(done);
  EXPECT_EQ(where, library.reports().WorkerThreadId());
  EXPECT_NE(where, std::this_thread::get_id());
}

}  // namespace
}  // namespace sdk::appupdate
