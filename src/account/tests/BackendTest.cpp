// The transport to the login service: what it sends, what it keeps between requests, and
// how every kind of reply becomes a record, nothing, or an expired session.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/account/login/Backend.h"
#include "src/account/login/ResponseMessages.h"
#include "src/account/tests/LoginFixture.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace accounttest {
namespace {

using account::Backend;

class BackendTest : public LoginTest {};

TEST_F(BackendTest, KeyedRequestsLeaveTheirKeyForAllLaterOnesAndTheRootsAreReadOnce) {
  auto created = Backend::CreateId();
  ASSERT_TRUE(Finish(created));
  ASSERT_TRUE(created.Result().has_value());
  EXPECT_FALSE(Requests("CreateId").back().Header("apiKey").has_value()) << "no key was written yet";
  EXPECT_TRUE(Requests("CreateId").back().body.empty());

  auto bridge = std::make_shared<ScriptedLoginBridge>(TYPE::FACEBOOK, "fb-1", Issuer());
  bridges.push_back(bridge);
  const std::string token = bridge->IssueToken(600);
  auto lookUp = Backend::GetSocialId(created.Result()->session, account::GetSocialIdParam{"FACEBOOK", "fb-1", token});
  ASSERT_TRUE(Finish(lookUp));
  ASSERT_TRUE(lookUp.Result().has_value());
  EXPECT_EQ(lookUp.Result()->result, "not found");
  EXPECT_EQ(Requests("GetSocialId").back().body,
            foundation::SimpleJsonConverter::Serialize(account::GetSocialIdParam{"FACEBOOK", "fb-1", token}));

  // A change of environment after the first request moves nothing.
  WriteConfig(peer.baseUrl(), "http://127.0.0.1:1");
  SvcBQConfig::ConfigManager::ResetForTesting();
  account::VantorConfig::AfterAssembliesLoaded();
  SvcBQConfig::ConfigManager::SetTargetEnvironment(SvcBQConfig::Environment::Staging);
  EXPECT_EQ(account::VantorConfig::LoginUrl(), "http://127.0.0.1:1" + login.loginRoot());

  auto relog = Backend::Login(account::LoginParam{created.Result()->userId, created.Result()->password});
  ASSERT_TRUE(Finish(relog));
  ASSERT_TRUE(relog.Result().has_value());
  EXPECT_EQ(relog.Result()->result, "success");
  const auto seen = Requests("Login").back();
  EXPECT_EQ(seen.Header("apiKey"), created.Result()->session) << "the key GetSocialId wrote";
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(Backend::loginApiRootUrl(), peer.baseUrl() + login.loginRoot());
}

TEST_F(BackendTest, EveryUnusableReplyYieldsNothingAndOnlyTheServiceExpiresTheSession) {
  const std::string expiry = account::ResponseMessages::SessionExpired;
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool record;
    bool expires;
  };
  const Case cases[] = {
      {"401 with the expiry text", 401, R"({"result":"failure","reason":")" + expiry + R"("})", false, true},
      {"401 with another body", 401, R"({"result":"failure","reason":"go away"})", false, false},
      {"a save holding the words in a 200 reply", 200,
       R"({"result":"success","reason":"","session":"note: )" + expiry + R"("})", true, false},
      {"a 200 reply whose reason is the text", 200, R"({"result":"failure","reason":")" + expiry + R"("})", false, true},
      {"an error status with a valid record", 500, R"({"result":"success","reason":"","session":"s"})", false, false},
      {"a blank body", 200, " \r\n", false, false},
      {"a cut-short body", 200, R"({"result":"success","sess)", false, false},
      {"a body that is not JSON", 200, "<html>busy</html>", false, false},
      {"a JSON value of the wrong kind", 200, R"({"result":42})", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VantorHelper::SetCurrentState(LoginState::Connected);
    const int before = expirations;
    login.controls().FailNext(1, c.status, c.body);
    auto reply = Backend::Login(account::LoginParam{"u", "p"});
    ASSERT_TRUE(Finish(reply));
    EXPECT_EQ(reply.Result().has_value(), c.record);
    EXPECT_EQ(VantorHelper::CurrentState() == LoginState::SessionExpired, c.expires);
    EXPECT_EQ(expirations - before, c.expires ? 1 : 0);
  }

  // Garbled bytes are no record either; the reason is logged, not the bytes.
  login.controls().GarbleNext(1);
  auto garbled = Backend::CreateId();
  ASSERT_TRUE(Finish(garbled));
  EXPECT_FALSE(garbled.Result().has_value());
  EXPECT_TRUE(app->log().Contains("::fail_deserialize_:_"));
}

TEST_F(BackendTest, TwoExpiryRepliesRaiseTheExpiryOnceAndKeepTheSession) {
  VantorHelper::SetCurrentState(LoginState::Connected);
  VantorHelper::SetSessionKey("kept-session");
  for (int i = 0; i < 2; ++i) {
    auto reply = Backend::DeleteId("stale-key");  // no such session on the peer: 401
    ASSERT_TRUE(Finish(reply));
    EXPECT_FALSE(reply.Result().has_value());
  }
  EXPECT_EQ(Requests("DeleteId").size(), 2u);
  EXPECT_EQ(Requests("DeleteId").back().Header("apiKey"), "stale-key");
  EXPECT_EQ(expirations, 1);
  EXPECT_EQ(VantorHelper::CurrentState(), LoginState::SessionExpired);
  EXPECT_EQ(VantorHelper::SessionKey(), "kept-session");
  EXPECT_FALSE(VantorHelper::IsReady());
  EXPECT_TRUE(app->log().Contains("Session Expired !!"));
}

TEST_F(BackendTest, APasswordInACutShortReplyStaysOutOfTheLog) {
  const std::string password = "pw-cut-short-0123456789";
  extraSecrets.push_back(password);
  login.controls().FailNext(1, 200, R"({"result":"success","userId":"u","password":")" + password);
  auto reply = Backend::CreateId();
  ASSERT_TRUE(Finish(reply));
  EXPECT_FALSE(reply.Result().has_value());
  EXPECT_TRUE(app->log().Contains("::fail_deserialize_:_not_valid_JSON_at_line_1"));
}

class SlowBackendTest : public LoginTest {
 protected:
  SlowBackendTest() { timeOutSec = 1; }
};

TEST_F(SlowBackendTest, AStalledOrAbsentServiceEndsAtTheIdleTimeOut) {
  login.controls().HangNext(1);
  auto stalled = Backend::CreateId();
  ASSERT_TRUE(SvcModule::Network::testing::StepRealPaced(*app, [&] { return stalled.IsCompleted(); }, 10));
  EXPECT_FALSE(stalled.Result().has_value());
  EXPECT_TRUE(app->log().Contains("Vantor :: Backend :: error.text : timeout"));
  EXPECT_EQ(Backend::timeOutSec(), 1.0f);

  // Nobody listening at all.
  WriteConfig("http://127.0.0.1:" + std::to_string(SvcModule::Network::testing::ClosedPort()));
  SvcBQConfig::ConfigManager::ResetForTesting();
  account::VantorConfig::ResetForTesting();
  Backend::ResetForTesting();
  auto refused = Backend::CreateId();
  ASSERT_TRUE(Finish(refused));
  EXPECT_FALSE(refused.Result().has_value());
  EXPECT_TRUE(app->log().Contains("Vantor :: Backend :: error.text : "));
}

}  // namespace
}  // namespace accounttest
