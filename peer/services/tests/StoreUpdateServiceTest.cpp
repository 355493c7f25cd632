#include <gtest/gtest.h>

#include <string>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/services/StoreUpdateService.h"

namespace peer {
namespace {

class StoreUpdateServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.SetSuggestions(StoreUpdateService::Root::Production, "game",
                          {{"1.4.1", 41, 1, "minor fixes"}, {std::nullopt, 42, 3, std::nullopt}});
    store_.SetSuggestions(StoreUpdateService::Root::Test, "game", {{"9.9.9", 999, 5, "test only"}});
    peer_.Start();
  }
  engine::web::Request Fetch(const std::string& path) { return engine::test::Fetch(app_, peer_.baseUrl() + path); }
  engine::test::TestApp app_;
  Peer peer_;
  StoreUpdateService& store_ = peer_.Add<StoreUpdateService>();
};

TEST_F(StoreUpdateServiceTest, EachRootAnswersItsOwnListPerApp) {
  struct Case {
    std::string path;
    std::string body;
  } cases[] = {
      {"/api/storeupdate/game",
       R"([{"version":"1.4.1","versionCode":41,"priority":1,"message":"minor fixes"},{"versionCode":42,"priority":3}])"},
      {"/test/api/storeupdate/game", R"([{"version":"9.9.9","versionCode":999,"priority":5,"message":"test only"}])"},
      {"/api/storeupdate/other", "[]"},
  };
  for (const auto& c : cases) {
    auto req = Fetch(c.path);
    EXPECT_EQ(req.responseCode(), 200) << c.path;
    EXPECT_EQ(req.text(), c.body) << c.path;
  }
  EXPECT_EQ(Fetch("/api/storeupdate/").responseCode(), 404);
}

TEST_F(StoreUpdateServiceTest, ErrorStatusBlankAndMalformedBodies) {
  store_.SetErrorStatus(503);
  auto failed = Fetch("/api/storeupdate/game");
  EXPECT_EQ(failed.responseCode(), 503);
  store_.SetErrorStatus(std::nullopt);
  store_.SetBody(StoreUpdateService::Body::Blank);
  auto blank = Fetch("/api/storeupdate/game");
  EXPECT_EQ(blank.responseCode(), 200);
  EXPECT_EQ(blank.text(), "");
  store_.SetBody(StoreUpdateService::Body::Malformed);
  auto malformed = Fetch("/api/storeupdate/game");
  EXPECT_FALSE(nlohmann::json::accept(malformed.text()));
  EXPECT_EQ(store_.requests().Count(), 3u);
}

TEST(StoreUpdateSeedTest, SeedFillsBothRoots) {
  Peer peer;
  auto& store = peer.Add<StoreUpdateService>();
  store.Seed(nlohmann::json::parse(R"({"production": {"game": [{"version": "2.0.0", "versionCode": 50}]},
                                       "test": {"game": [{"priority": 9}]}})"));
  EXPECT_EQ(store.ListJson(StoreUpdateService::Root::Production, "game"),
            R"([{"version":"2.0.0","versionCode":50,"priority":0}])");
  EXPECT_EQ(store.ListJson(StoreUpdateService::Root::Test, "game"), R"([{"versionCode":0,"priority":9}])");
}

}  // namespace
}  // namespace peer
