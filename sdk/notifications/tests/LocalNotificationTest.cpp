#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/native/JavaException.h"
#include "sdk/notifications/LocalNotification.h"

namespace {

using sdk::notifications::LocalNotification;

TEST(LocalNotificationTest, RegisterAndCancelByIndexAnswerABool) {
  auto& n = LocalNotification::instance();
  struct Case {
    const char* name;
    std::function<bool()> call;
    bool answer;
    std::vector<int> scheduledAfter;
  };
  const Case cases[] = {
      {"register 0", [&] { return n.registNotification("m", "t", "01/02/2027 10:00:00", false, 0, false, "", ""); }, true, {0}},
      {"register 3", [&] { return n.registNotification("m", "t", "01/02/2027 11:00:00", true, 3, false, "", ""); }, true, {0, 3}},
      {"scripted refusal changes nothing",
       [&] {
         n.ScriptNext("registNotification", false);
         return n.registNotification("m", "t", "01/02/2027 12:00:00", false, 5, false, "", "");
       },
       false, {0, 3}},
      {"cancel 0", [&] { return n.unregistNotification(0); }, true, {3}},
      {"cancel of nothing scheduled", [&] { return n.unregistNotification(9); }, true, {3}},
      {"failed bridge call",
       [&] {
         n.FailNext("unregistNotification", "NoSuchMethodError");
         try {
           n.unregistNotification(3);
         } catch (const sdk::native::JavaException&) {
           return false;
         }
         return true;
       },
       false, {3}},
  };
  n.Reset();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.answer);
    std::vector<int> indexes;
    for (auto& [index, note] : n.Scheduled()) indexes.push_back(index);
    EXPECT_EQ(indexes, c.scheduledAfter);
  }
  EXPECT_EQ(n.Scheduled().at(3).fireTime, "01/02/2027 11:00:00");
  EXPECT_TRUE(n.Scheduled().at(3).soundOn);
  EXPECT_EQ(n.Calls().front(), "registNotification 0");
  EXPECT_EQ(n.Calls().size(), 6u);
  n.Reset();
}

}  // namespace
