// Deleting the account: a guest's at once, a linked one only after a fresh sign-in whose
// token the service checks, and every failure reported once to analytics.
#include <gtest/gtest.h>

#include <string>

#include "src/account/tests/LoginFixture.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace accounttest {
namespace {

int DeletionFailures() {
  int n = 0;
  for (auto& e : analytics::AnalyticsHelper::Recorded())
    if (e.name == "account_deletion" && e.named.size() > 0 && e.named[0].second == "fail") ++n;
  return n;
}

class DeleteUserTest : public LoginTest {};

TEST_F(DeleteUserTest, EachAccountKindIsDeletedOrRefusedAsItShouldBe) {
  struct Case {
    const char* name;
    TYPE linked;  // NONE: a guest
    std::function<void(ScriptedLoginBridge&)> arrange;
    bool ready;
    std::string reason;  // empty: deleted
    size_t requests;
    std::vector<std::string> bridgeCalls;
  };
  const Case cases[] = {
      {"a guest", TYPE::NONE, [](ScriptedLoginBridge&) {}, true, "", 1, {}},
      // The stored sign-in's token ran out long ago: only a fresh sign-in proves anything.
      {"a linked account", TYPE::FACEBOOK, [](ScriptedLoginBridge& b) { b.Remember(b.playerId, b.IssueToken(-60)); },
       true, "", 1, {"LoginFresh"}},
      {"an Apple-linked account", TYPE::APPLE, [](ScriptedLoginBridge&) {}, true, "", 1, {"Reset", "LoginFresh"}},
      {"the player cancels the sign-in", TYPE::FACEBOOK,
       [](ScriptedLoginBridge& b) { b.freshAnswer = ScriptedLoginBridge::Answer::Fail; }, true, "Login Failed", 0,
       {"LoginFresh"}},
      {"a sign-in with a forged token", TYPE::FACEBOOK, [](ScriptedLoginBridge& b) { b.issuer = ForgedToken; }, true,
       "sign-in not proven (BadSignature)", 1, {"LoginFresh"}},
      {"not logged in", TYPE::NONE, [](ScriptedLoginBridge&) {}, false, "Not Logined", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    engine::Prefs::DeleteAll();  // a new account each time
    ASSERT_TRUE(engine::Prefs::Save());
    bridges.clear();
    VantorHelper::ResetForTesting();
    StartUp();
    std::shared_ptr<ScriptedLoginBridge> bridge;
    if (c.linked != TYPE::NONE) {
      bridge = AddBridge(c.linked, std::string(LoginBridge::TypeName(c.linked)) + "-player");
      bridge->Remember(bridge->playerId, bridge->IssueToken(600));
      login.Link(LoginBridge::TypeName(c.linked), bridge->playerId, *VantorHelper::UserId());
      VantorHelper::SetLoggedInType(c.linked);
      c.arrange(*bridge);
      bridge->calls.clear();
    }
    if (!c.ready) VantorHelper::SetCurrentState(LoginState::Disconnected);
    const std::string storedToken = bridge ? bridge->storedToken : "";
    const int failuresBefore = DeletionFailures();
    const size_t before = Requests("DeleteId").size();

    auto deletion = VantorHelper::DeleteUser();
    ASSERT_TRUE(Finish(deletion));
    const auto& result = deletion.Result();
    EXPECT_EQ(result.isOk, c.reason.empty());
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(Requests("DeleteId").size() - before, c.requests);
    EXPECT_EQ(DeletionFailures() - failuresBefore, c.reason.empty() ? 0 : 1);
    EXPECT_EQ(login.IsDeleted(*VantorHelper::UserId()), c.reason.empty());
    if (bridge) {
      EXPECT_EQ(bridge->calls, c.bridgeCalls);
      if (c.reason == "Login Failed") {
        EXPECT_EQ(bridge->storedToken, storedToken) << "the stored record is kept";
      }
    }
    if (c.requests) {
      const auto sent = Requests("DeleteId").back();
      EXPECT_EQ(sent.Header("apiKey"), VantorHelper::SessionKey());
      if (bridge) {
        account::DeleteIdParam proof{LoginBridge::TypeName(c.linked), bridge->playerId, bridge->storedToken};
        EXPECT_EQ(sent.body, foundation::SimpleJsonConverter::Serialize(proof));
      } else {
        EXPECT_TRUE(sent.body.empty());
      }
    }
    // Nothing on the device is erased by the deletion itself.
    EXPECT_TRUE(VantorHelper::Info().has_value());
    EXPECT_EQ(VantorHelper::LoggedInType(), c.linked);
  }
}

TEST_F(DeleteUserTest, TheServicesReasonOrItsSilenceBecomesTheFailure) {
  StartUp();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string reason;
  };
  const Case cases[] = {
      {"a refusal", [&] { login.controls().FailNext(1, 200, R"({"result":"failure","reason":"x"})"); }, "x"},
      {"an error status", [&] { login.controls().FailNext(1, 503); }, "DeleteId response is null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const int failuresBefore = DeletionFailures();
    auto deletion = VantorHelper::DeleteUser();
    ASSERT_TRUE(Finish(deletion));
    EXPECT_FALSE(deletion.Result().isOk);
    EXPECT_EQ(deletion.Result().reason, c.reason);
    EXPECT_EQ(DeletionFailures() - failuresBefore, 1);
  }
  EXPECT_FALSE(login.IsDeleted(*VantorHelper::UserId()));

  // A bridge that never answers the fresh sign-in fails the deletion after the bound.
  auto facebook = AddBridge(TYPE::FACEBOOK, "fb-silent");
  VantorHelper::SetLoggedInType(TYPE::FACEBOOK);
  facebook->freshAnswer = ScriptedLoginBridge::Answer::Never;
  auto deletion = VantorHelper::DeleteUser();
  ASSERT_TRUE(Finish(deletion, 0.5));
  EXPECT_EQ(deletion.Result().reason, "Login Failed");
}

}  // namespace
}  // namespace accounttest
