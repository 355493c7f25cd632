// The service's messages: which are offered, how the alert reads, and what confirming
// one pays and remembers.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "src/network/remoteprofile/tests/ControlCenterFixture.h"
#include "src/platform/FirebaseInitializer.h"

namespace SvcModule::Network::testing {
namespace {

using ::testing::ElementsAre;

class ControlCenterGiftTest : public ControlCenterTest {
 protected:
  // Starts the game with the messages offered so far and waits for the first reply.
  void StartAndFetch() {
    StartUp();
    ASSERT_TRUE(Fetched(1));
  }
  // A return from a pause that is not the alert's own.
  void FetchAgain() {
    if (platform::PlatformContext::Instance()->recoverPoint) PauseAndResume();  // back from the alert
    const size_t before = Requests();
    PauseAndResume();
    ASSERT_TRUE(Fetched(before + 1));
  }
  std::string AlertText() {
    auto dialog = Alert();
    return dialog ? dialog->message : "(no alert)";
  }
  FakeStore store;
};

TEST_F(ControlCenterGiftTest, ConfirmedAndEmptyMessagesAreDroppedAndOnlyTheFirstOfAReplyShows) {
  engine::Prefs::SetInt(std::string(ControlCenter::ConfirmedKeyPrefix) + "1", 1);
  Offer("1", "already taken", "gamemoney", "5");
  Offer("2", "");
  Offer("3", "first", "gamemoney", "1");
  Offer("4", "second", "gamemoney", "2");
  Offer("5", "third");
  StartAndFetch();
  const auto reply = ControlCenter::data();
  ASSERT_TRUE(reply);
  std::vector<std::string> kept;
  for (const auto& m : reply->message) kept.push_back(m.idx);
  EXPECT_THAT(kept, ElementsAre("3", "4", "5"));
  EXPECT_EQ(sdk::native::Bridge::Count("tollaryext.showAlert"), 1u) << "one alert at a time; the others are refused";
  EXPECT_EQ(AlertText(), "first\ncoin x 1");
  Press();
  EXPECT_TRUE(Confirmed("3"));
  EXPECT_FALSE(Confirmed("4"));
  EXPECT_FALSE(Confirmed("5"));
}

TEST_F(ControlCenterGiftTest, ConfirmingACoinGiftPaysItOnTheMainThreadUnderItsOwnWhereTagAndRemembersIt) {
  Offer("77", "Thanks for playing & waiting!", "gamemoney", "100");
  StartAndFetch();
  auto dialog = Alert();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->title, "Gift");
  EXPECT_EQ(dialog->message, "Thanks for playing & waiting!\ncoin x 100");
  EXPECT_EQ(dialog->positiveButton, "OK");
  EXPECT_TRUE(store.gains.empty()) << "nothing is paid before the player confirms";
  Press();
  EXPECT_THAT(store.gains, ElementsAre(Gained{"gamemoney", 100, "ControlCenter_77", true}));
  EXPECT_EQ(store.saves, 1);
  EXPECT_TRUE(Confirmed("77"));

  // The next reply still carries it; it is dropped before any alert.
  FetchAgain();
  EXPECT_FALSE(Alert());
  EXPECT_TRUE(ControlCenter::data()->message.empty());
  EXPECT_EQ(store.gains.size(), 1u);
}

TEST_F(ControlCenterGiftTest, WhatEachKindOfGiftShowsAndPays) {
  using Paid = std::vector<std::pair<std::string, int32_t>>;
  struct Case {
    const char* name;
    std::string item, amount, source;
    std::string alert;  // "(no alert)" when none shows
    Paid paid;
    bool confirmed;
  } cases[] = {
      {"a named inventory item", "item_drill", "3", "inventory", "Here you are\nitem_drill x 3", {{"item_drill", 3}}, true},
      {"a package item pays its shop item times the amount", "starter_pkg", "2", "", "Here you are\nStarter pack x 2",
       {{"gamemoney", 100}, {"item_drill", 4}}, true},
      {"a package item without its shop item pays itself", "lonely_pkg", "2", "inventory",
       "Here you are\nLonely pack x 2", {{"lonely_pkg", 2}}, true},
      {"a shop item", "vip", "3", "shop", "Here you are\nvip x 3", {{"gamemoney", 30}}, true},
      {"amount 0 pays nothing and comes back", "gamemoney", "0", "", "Here you are\ncoin x 0", {}, false},
      {"a negative amount takes nothing away", "gamemoney", "-5", "", "Here you are\ncoin x -5", {}, false},
      {"an amount that is no number shows nothing", "gamemoney", "ten", "", "(no alert)", {}, false},
      {"an unknown inventory item shows nothing", "nothing_here", "1", "", "(no alert)", {}, false},
      {"an unknown shop item shows nothing", "nothing_here", "1", "shop", "(no alert)", {}, false},
      {"an unknown source names no gift and pays nothing", "item_drill", "1", "mail", "Here you are\n x 1", {}, false},
  };
  StartAndFetch();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string idx = "m" + std::to_string(++n);
    store.gains.clear();
    profile.ClearMessages(vid);
    Offer(idx, "Here you are", c.item, c.amount, c.source);
    FetchAgain();
    EXPECT_EQ(AlertText(), c.alert);
    if (Alert()) Press();
    Paid paid;
    for (const auto& g : store.gains) {
      paid.emplace_back(g.itemId, g.count);
      EXPECT_EQ(g.where, "ControlCenter_" + idx);
      EXPECT_TRUE(g.onMainThread);
    }
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Confirmed(idx), c.confirmed);
  }
}

TEST_F(ControlCenterGiftTest, AGiftIsRememberedOnlyOnceTheWalletIsSaved) {
  store.saveWorks = false;
  Offer("9", "Coins", "gamemoney", "10");
  StartAndFetch();
  Press();
  EXPECT_EQ(store.saves, 1);
  EXPECT_FALSE(Confirmed("9")) << "a gift that may be lost is offered again";
  store.saveWorks = true;
  FetchAgain();
  Press();
  EXPECT_TRUE(Confirmed("9"));
  EXPECT_EQ(store.gains.size(), 2u);
}

TEST_F(ControlCenterGiftTest, TheButtonThatIsNotOkPaysNothing) {
  Offer("9", "Coins", "gamemoney", "10");
  StartAndFetch();
  ASSERT_TRUE(sdk::native::TollaryExt::Cancel());
  ASSERT_TRUE(sdk::native::ReportThread::WaitIdle());
  t.RunFrames(2);
  EXPECT_TRUE(store.gains.empty());
  EXPECT_FALSE(Confirmed("9"));
}

TEST_F(ControlCenterGiftTest, MessageIdsAreKeptApartFromEverySetting) {
  engine::Prefs::SetString("TOS_Agreed", "no");
  Offer("Profile.userLv", "A notice whose id is a setting's name");
  Offer("TOS_Agreed", "Coins", "gamemoney", "1");
  StartAndFetch();
  EXPECT_EQ(ControlCenter::data()->message.size(), 2u) << "an existing setting hides no message";
  Press();
  EXPECT_EQ(engine::Prefs::GetString("TOS_Agreed"), "no");
  EXPECT_TRUE(Confirmed("Profile.userLv"));
  FetchAgain();
  EXPECT_EQ(AlertText(), "Coins\ncoin x 1");
  Press();
  EXPECT_EQ(engine::Prefs::GetString("TOS_Agreed"), "no");
  EXPECT_TRUE(Confirmed("TOS_Agreed"));
}

TEST_F(ControlCenterGiftTest, AMessageWithoutAnIdIsANoticeThatPaysNoGift) {
  Offer("", "Maintenance tonight", "gamemoney", "100");
  StartAndFetch();
  EXPECT_EQ(AlertText(), "Maintenance tonight");
  Press();
  EXPECT_TRUE(store.gains.empty());
  EXPECT_FALSE(Confirmed(""));
}

TEST_F(ControlCenterGiftTest, TheReturnFromTheAlertFetchesNothingButARealResumeDoes) {
  Offer("5", "Hello");
  StartAndFetch();
  ASSERT_TRUE(Alert());
  Press();
  PauseAndResume();  // the alert took the player out of the app and back
  t.RunFrames(5);
  EXPECT_EQ(Requests(), 1u);
  PauseAndResume();
  ASSERT_TRUE(Fetched(2));
}

// Pushes in order: a push with an id of its own is remembered like the service's own
// messages; one without is a delivery of its own, shown and paid each time it comes.
TEST_F(ControlCenterGiftTest, PushMessagesAreShownAndPaidLikeTheServicesOwn) {
  using Data = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Data data;
    std::string title, body;  // the notification's, used when there is no data
    std::string alert;        // "(no alert)" when none shows
    std::vector<Gained> paid;
  } cases[] = {
      {"a gift with its own id", {{"idx", "p1"}, {"title", "Gift"}, {"desc", "From us"}, {"item", "gamemoney"}, {"amount", "20"}},
       "", "", "From us\ncoin x 20", {{"gamemoney", 20, "ControlCenter_p1", true}}},
      {"the same gift again is not offered", {{"idx", "p1"}, {"title", "Gift"}, {"desc", "From us"}, {"item", "gamemoney"}, {"amount", "20"}},
       "", "", "(no alert)", {}},
      {"a gift without an id shows its gift line and pays", {{"title", "Gift"}, {"desc", "From push"}, {"item", "gamemoney"}, {"amount", "5"}},
       "", "", "From push\ncoin x 5", {{"gamemoney", 5, "ControlCenter_fbmessage", true}}},
      {"the next push without an id is a delivery of its own", {{"title", "Gift"}, {"desc", "From push"}, {"item", "gamemoney"}, {"amount", "5"}},
       "", "", "From push\ncoin x 5", {{"gamemoney", 5, "ControlCenter_fbmessage", true}}},
      {"a gift of amount 0 pays nothing", {{"title", "Gift"}, {"desc", "Nothing"}, {"item", "gamemoney"}, {"amount", "0"}},
       "", "", "Nothing\ncoin x 0", {}},
      {"a notification is a notice", {}, "News", "Season two", "Season two", {}},
      {"data without a desc is dropped", {{"title", "no desc"}}, "", "", "(no alert)", {}},
      {"a notification without a title is dropped", {}, "", "no title", "(no alert)", {}},
  };
  StartAndFetch();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.gains.clear();
    platform::FirebaseInitializer::OnMessageReceived().Raise(nullptr, {c.title, c.body, c.data});
    EXPECT_EQ(AlertText(), c.alert);
    if (Alert()) Press();
    EXPECT_EQ(store.gains, c.paid);
  }
}

TEST_F(ControlCenterGiftTest, EveryMessageGoesToTheListenerWhenOneIsSet) {
  std::vector<std::string> heard;
  ControlCenter::SetOnMessageArrived([&](const ControlCenter::Msg& m) { heard.push_back(m.idx); });
  Offer("1", "one");
  Offer("2", "two", "gamemoney", "1");
  StartAndFetch();
  EXPECT_THAT(heard, ElementsAre("1", "2"));
  EXPECT_FALSE(Alert());
}

TEST_F(ControlCenterGiftTest, UnpayableGiftsStayUnconfirmed) {
  ControlCenter::UseMessage({"u1", "t", "d", "", "nothing_here", "1", "", ""});
  ControlCenter::UseMessage({"u2", "t", "d", "mail", "gamemoney", "1", "", ""});
  ControlCenter::UseMessage({"u3", "t", "", "", "", "", "", ""});
  EXPECT_TRUE(store.gains.empty());
  EXPECT_FALSE(Confirmed("u1"));
  EXPECT_FALSE(Confirmed("u2"));
  EXPECT_FALSE(Confirmed("u3"));
  ControlCenter::UseMessage({"u4", "t", "a plain notice", "", "", "", "", ""});
  EXPECT_TRUE(Confirmed("u4"));
}

}  // namespace
}  // namespace SvcModule::Network::testing
