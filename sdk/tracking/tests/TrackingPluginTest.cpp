#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/testing/TestApp.h"
#include "sdk/tracking/TrackingPlugin.h"

namespace sdk::tracking {
namespace {

using engine::RuntimePlatform;
using S = AuthorizationStatus;

TEST(TrackingPluginTest, RequestsAnswerAsScriptedOnlyOnIos) {
  struct Case {
    const char* name;
    RuntimePlatform platform;
    std::optional<S> held;  // a status the system already had
    std::vector<S> answers;  // what the player would answer, in order
    int requests;
    std::vector<S> events;
    S statusAfter;
  } cases[] = {
      {"android asks nothing", RuntimePlatform::Android, {}, {S::Authorized}, 1, {}, S::NotDetermined},
      {"desktop asks nothing", RuntimePlatform::LinuxPlayer, {}, {}, 1, {}, S::NotDetermined},
      {"ios default answer", RuntimePlatform::IPhonePlayer, {}, {}, 1, {S::Authorized}, S::Authorized},
      {"ios player denies", RuntimePlatform::IPhonePlayer, {}, {S::Denied}, 1, {S::Denied}, S::Denied},
      {"ios restricted is not asked", RuntimePlatform::IPhonePlayer, S::Restricted, {S::Authorized}, 1,
       {S::Restricted}, S::Restricted},
      {"ios asks once", RuntimePlatform::IPhonePlayer, {}, {S::Denied, S::Authorized}, 2, {S::Denied, S::Denied},
       S::Denied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::test::TestApp t;
    engine::Application::SetPlatform(c.platform);
    TrackingPlugin plugin;
    plugin.reports().SetDelivery(Delivery::Inline);
    if (c.held) plugin.SetAuthorizationStatus(*c.held);
    for (S a : c.answers) plugin.playerAnswers().Push(a);
    std::vector<S> events;
    plugin.AuthorizationRequestDone().Subscribe([&](S s) {
      EXPECT_EQ(plugin.GetAuthorizationStatus(), s);  // the status changed before the event
      events.push_back(s);
    });
    for (int i = 0; i < c.requests; ++i) plugin.RequestAuthorization();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(plugin.GetAuthorizationStatus(), c.statusAfter);
    EXPECT_EQ(plugin.calls().Count("RequestAuthorization"), static_cast<size_t>(c.requests));
  }
}

TEST(TrackingPluginTest, TheCompletionEventArrivesOnTheWorkerThread) {
  engine::test::TestApp t;
  engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
  TrackingPlugin plugin;
  std::atomic<int> raised{0};
  std::thread::id where;
  int id = 0;
  id = plugin.AuthorizationRequestDone().Subscribe([&](S) {
    where = std::this_thread::get_id();
    plugin.AuthorizationRequestDone().Unsubscribe(id);  // as the platform's handler does
    ++raised;
  });
  plugin.RequestAuthorization();
  plugin.RequestAuthorization();
  ASSERT_TRUE(plugin.reports().WaitIdle());
  EXPECT_EQ(raised, 1);
  EXPECT_NE(where, std::this_thread::get_id());
  EXPECT_EQ(where, plugin.reports().WorkerThreadId());
  EXPECT_EQ(std::string(AuthorizationStatusName(plugin.GetAuthorizationStatus())), "AUTHORIZED");
}

}  // namespace
}  // namespace sdk::tracking
