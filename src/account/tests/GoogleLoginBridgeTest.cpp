// The Google bridge and its sign-in wrapper over the plug-in stand-in: the stored record,
// the three answers of the plug-in, logout, and what never reaches the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProtectedPrefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"
#include "sdk/signin/GoogleSignInPlugin.h"
#include "sdk/signin/SignInProvider.h"
#include "src/account/signin/GoogleLoginBridge.h"
#include "src/account/signin/GoogleSignIn.h"
#include "src/account/signin/GoogleSignInAndroid.h"
#include "src/account/tests/VerboseDebugger.h"
#include "src/foundation/core/Debugger.h"

namespace {

using account::GoogleLoginBridge;
using account::GoogleSignIn;
using Plugin = sdk::signin::GoogleSignInPlugin;
using sdk::signin::GoogleSignInAnswer;
using State = GoogleSignIn::Result::STATE;

constexpr const char* kKey = GoogleLoginBridge::kInfoKey;
std::string Method(const char* name) { return std::string(Plugin::ClassName) + "." + name; }

class GoogleLoginBridgeTest : public ::testing::Test {
 protected:
  GoogleLoginBridgeTest() {
    t.app().Service<engine::TaskService>();
    accounttest::UseVerboseDebugger();
    GoogleSignIn::ResetForTesting();
    Plugin::Reset();
    sdk::native::Bridge::Clear();
    sdk::signin::SignInProvider::AnswerLocallyForTesting();
  }
  ~GoogleLoginBridgeTest() override {
    std::vector<std::string> secrets = Plugin::IssuedSecrets();
    for (const auto& a : Plugin::TestAccounts()) secrets.push_back(a.email);
    for (const auto& secret : secrets)
      for (const auto& line : t.log().lines())
        EXPECT_EQ(line.text.find(secret), std::string::npos) << "private data on the console: " << line.text;
    GoogleSignIn::ResetForTesting();
    Plugin::Reset();
    sdk::native::Bridge::Clear();
    sdk::signin::SignInProvider::Reset();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }
  void Login(bool fresh = false) {
    auto callback = [this](bool ok) { answers.push_back(ok); };
    if (fresh) bridge.LoginFresh(callback);
    else bridge.Login(callback);
  }
  std::vector<std::string> PluginCalls() {
    std::vector<std::string> out;
    for (const auto& c : sdk::native::Bridge::Calls()) out.push_back(c.method.substr(c.method.rfind('.') + 1));
    return out;
  }

  engine::test::TestApp t;
  GoogleLoginBridge bridge;
  std::vector<bool> answers;
};

TEST_F(GoogleLoginBridgeTest, AStoredRecordSignsInAtOnceAfterDebugModeIsOn) {
  struct Case {
    const char* name;
    bool plainRecord;
  } cases[] = {{"protected record", false}, {"plain record of an earlier install", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string json =
        R"({"email":"a@b.c","id":"go-9","idToken":"tok-123456789","serverAuthCode":"code-123456789","displayName":"A"})";
    if (c.plainRecord) engine::Prefs::SetString(kKey, json);
    else engine::ProtectedPrefs::SetString(kKey, json);
    GoogleLoginBridge fresh;
    sdk::native::Bridge::Clear();
    answers.clear();
    fresh.Login([this](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(PluginCalls(), std::vector<std::string>{"setDebugMode"});
    EXPECT_TRUE(Plugin::debugMode());
    EXPECT_EQ(fresh.UniqueId(), "go-9");
    EXPECT_EQ(fresh.GetAccessToken(), "tok-123456789");
    EXPECT_FALSE(engine::Prefs::HasKey(kKey));
    EXPECT_TRUE(engine::ProtectedPrefs::HasKey(kKey));
    engine::ProtectedPrefs::DeleteKey(kKey);
  }
}

TEST_F(GoogleLoginBridgeTest, ThePluginsAnswerDecidesTheResult) {
  struct Case {
    const char* name;
    GoogleSignInAnswer answer;
    State state;
    std::string message;
    bool signedIn;
    bool isSignIn;  // the wrapper's flag: an empty error text counts
  } cases[] = {
      {"success", GoogleSignInAnswer::As("go-2002"), State::SUCCEED, "", true, true},
      {"failure with empty text", GoogleSignInAnswer::Failure(""), State::FAILED, "", false, true},
      {"failure text differing only in case", GoogleSignInAnswer::Failure("user cancel"), State::FAILED, "user cancel",
       false, false},
      {"picker cancelled", GoogleSignInAnswer::Cancel(), State::CANCEL, "User Cancel", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.Reset();
    answers.clear();
    std::vector<GoogleSignIn::Result> results;
    Plugin::PushAnswer(c.answer);
    GoogleSignIn::Instance()->SignIn([&](const GoogleSignIn::Result& r) { results.push_back(r); });
    EXPECT_TRUE(GoogleSignIn::Instance()->IsConnecting());
    ASSERT_TRUE(t.RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0].state, c.state);
    EXPECT_EQ(results[0].message, c.message);
    EXPECT_EQ(GoogleSignIn::Instance()->IsSignIn(), c.isSignIn);

    Plugin::PushAnswer(c.answer);
    Login();
    ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{c.signedIn});
    EXPECT_EQ(engine::ProtectedPrefs::HasKey(kKey), c.signedIn);
    if (c.signedIn) {
      auto info = bridge.Info();
      ASSERT_TRUE(info);
      EXPECT_EQ(info->id, "go-2002");
      EXPECT_EQ(info->email, "sam.player@example.com");
      EXPECT_EQ(info->displayName, "Sam Player");
      EXPECT_FALSE(info->serverAuthCode.empty());
      EXPECT_EQ(bridge.GetAccessToken(), info->idToken);
      EXPECT_TRUE(t.log().Contains("GoogleSignIn::Login::id go-2002"));
    }
  }
  EXPECT_EQ(engine::Object::Find("GoogleSignIn"), GoogleSignIn::Instance()->gameObject()) << "one wrapper object";
}

TEST_F(GoogleLoginBridgeTest, LogoutDeletesTheRecordAndSignsThePluginOut) {
  Login();
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  ASSERT_TRUE(Plugin::signedIn());
  bridge.Logout();
  EXPECT_FALSE(engine::ProtectedPrefs::HasKey(kKey));
  EXPECT_FALSE(Plugin::signedIn());
  EXPECT_EQ(sdk::native::Bridge::Count(Method("signOut")), 1u);
  t.log().Clear();
  EXPECT_EQ(bridge.UniqueId(), "");
  EXPECT_TRUE(t.log().Contains("GoogleLoginBridge's Info is null !!"));
}

TEST_F(GoogleLoginBridgeTest, AFreshSignInKeepsTheRecordWhenCancelled) {
  Login();
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  answers.clear();
  Plugin::PushAnswer(GoogleSignInAnswer::Cancel());
  Login(true);
  ASSERT_TRUE(t.RunUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(GoogleLoginBridge().UniqueId(), "go-2001");
  EXPECT_EQ(sdk::native::Bridge::Count(Method("signIn")), 2u);
}

TEST_F(GoogleLoginBridgeTest, FriendsAreEmptyWithoutAPluginCallAndAPluginFaultReachesTheCaller) {
  std::vector<std::vector<std::string>> lists;
  bridge.GetFriends([&](const std::vector<std::string>& ids) { lists.push_back(ids); });
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{{}}));
  EXPECT_TRUE(sdk::native::Bridge::Calls().empty());

  GoogleSignIn* wrapper = GoogleSignIn::Instance();
  sdk::native::Bridge::FailNext(Method("getEmail"), "no account");
  EXPECT_THROW(wrapper->Email(), sdk::native::JavaException);
  EXPECT_EQ(wrapper->Email(), "");
}

TEST_F(GoogleLoginBridgeTest, EveryPluginCallReleasesItsClassHandleAlsoWhenItThrows) {
  using Bridge = sdk::native::Bridge;
  struct Case {
    const char* method;
    std::function<void(GoogleSignIn::Interface&)> call;
  } cases[] = {
      {"getEmail", [](GoogleSignIn::Interface& w) { w.Email(); }},
      {"getId", [](GoogleSignIn::Interface& w) { w.Id(); }},
      {"getIdToken", [](GoogleSignIn::Interface& w) { w.IdToken(); }},
      {"getServerAuthCode", [](GoogleSignIn::Interface& w) { w.ServerAuthCode(); }},
      {"getDisplayName", [](GoogleSignIn::Interface& w) { w.DisplayName(); }},
      {"signOut", [](GoogleSignIn::Interface& w) { w.SignOut(); }},
      {"setDebugMode", [](GoogleSignIn::Interface& w) { w.SetDebugMode(true); }},
      {"signIn", [](GoogleSignIn::Interface& w) { w.SignIn(); }},
  };
  auto* android = GoogleSignIn::Instance()->gameObject()->GetComponent<account::GoogleSignInAndroid>();
  ASSERT_NE(android, nullptr) << "the wrapper installs the Android interface";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    for (bool throws : {false, true}) {
      SCOPED_TRACE(throws ? "throwing" : "answering");
      Bridge::Clear();
      if (throws) {
        Bridge::FailNext(Method(c.method), "java.lang.IllegalStateException");
        EXPECT_THROW(c.call(*android), sdk::native::JavaException);
      } else {
        EXPECT_NO_THROW(c.call(*android));
      }
      EXPECT_EQ(Bridge::Count(Method(c.method)), 1u);
      EXPECT_EQ(Bridge::OpenedClasses(Plugin::ClassName), 1u) << "one handle per call";
      EXPECT_EQ(Bridge::LiveClassHandles(), 0u);
    }
  }
}

}  // namespace
