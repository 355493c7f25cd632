#include "src/account/signin/FacebookLoginBridge.h"

#include "src/account/signin/SignInRecordStore.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

FacebookLoginBridge::FacebookLoginBridge(sdk::social::SocialSdk& sdk) : sdk_(sdk) {}

std::optional<FacebookLoginBridge::LoginInfo> FacebookLoginBridge::Info() const {
  if (!info) info = SignInRecordStore::Read<LoginInfo>(kInfoKey);
  return info;
}

void FacebookLoginBridge::SetInfo(const std::optional<LoginInfo>& value) {
  info = value;
  if (value) SignInRecordStore::Write(kInfoKey, *value);
}

bool FacebookLoginBridge::IsReady() const { return sdk_.IsInitialized(); }

std::string FacebookLoginBridge::UniqueId() const {
  auto record = Info();
  if (!record) {
    Debugger::Log("FacebookLoginBridge's Info is null !!");
    return "";
  }
  return record->userId;
}

std::string FacebookLoginBridge::GetAccessToken() const {
  auto record = Info();
  return record ? record->token : "";
}

void FacebookLoginBridge::Login(LoginCallback callback) { StartLogin(std::move(callback), false); }

// Account deletion proves the player can sign in now: the stored record does not count,
// and a failed attempt leaves it as it was.
void FacebookLoginBridge::LoginFresh(LoginCallback callback) { StartLogin(std::move(callback), true); }

void FacebookLoginBridge::StartLogin(LoginCallback callback, bool fresh) {
  Debugger::Assert(callback != nullptr, "callback is null");
  isProcessingLogin_ = true;
  OnCompleteLogin = std::move(callback);
  if (!fresh && Info()) {
    OnCompleteWithResult(true);
    return;
  }
  isCompleteFacebookLoginCallback = false;
  sdk_.LogInWithReadPermissions({"public_profile", "email"},
                                [alive = Alive(), this](const std::optional<sdk::social::LoginResult>& result) {
                                  if (!alive.expired()) FacebookLoginCallback(result);
                                });
}

void FacebookLoginBridge::FacebookLoginCallback(const std::optional<sdk::social::LoginResult>& result) {
  Debugger::Log("VantorFacebook :: call FacebookLoginCallback !!");
  const bool wasProcessing = isProcessingLogin_;
  isCompleteFacebookLoginCallback = true;
  if (!wasProcessing) {
    Debugger::Log("VantorFacebook :: FacebookLoginCallback :: has already failed by timeout");
    return;
  }
  if (!result) {
    OnCompleteWithResult(false);
    Debugger::Log("User cancelled login");
    return;
  }
  if (!result->accessToken) {
    OnCompleteWithResult(false);
    Debugger::Log("result.AccessToken is NULL");
    return;
  }
  const sdk::social::AccessToken token = *result->accessToken;
  Debugger::Log("VantorFacebook :: an access token arrived, expires at " + std::to_string(token.expirationTime));
  if (!sdk_.IsLoggedIn()) {
    OnCompleteWithResult(false);
    Debugger::Log("User cancelled login");
    return;
  }
  sdk_.API("me/picture?type=normal&redirect=false", "GET", [alive = Alive(), raw = this, token](const sdk::social::GraphResult& reply) {
    if (alive.expired()) return;  // the bridge is gone
    if (!reply.error.empty()) {
      raw->OnCompleteWithResult(false);
      return;
    }
    Debugger::Log("VantorFacebook :: picture of user " + token.userId);
    LoginInfo record{token.tokenString, token.userId, ""};
    const auto& dict = reply.resultDictionary;
    if (dict.contains("data") && dict["data"].is_object() && dict["data"].contains("url") &&
        dict["data"]["url"].is_string())
      record.picture = dict["data"]["url"].get<std::string>();
    raw->SetInfo(record);
    raw->OnCompleteWithResult(true);
  });
}

void FacebookLoginBridge::OnCompleteWithResult(bool result) {
  Debugger::Log(std::string("VantorFacebook :: OnCompleteWithResult !! : ") + BoolText(result));
  auto callback = std::move(OnCompleteLogin);
  OnCompleteLogin = nullptr;
  isProcessingLogin_ = false;
  if (callback) callback(result);
}

void FacebookLoginBridge::OnPauseChanged(bool paused) {
  if (paused || !isProcessingLogin_) return;
  foundation::TaskManager::StartRoutine(WaitAndHandleLoginResult(Alive(), this));
}

engine::Routine FacebookLoginBridge::WaitAndHandleLoginResult(std::weak_ptr<const int> alive, FacebookLoginBridge* self) {
  Debugger::Log("VantorFacebook :: WaitAndHandleLoginResult");
  int count = 0;
  while (true) {
    if (alive.expired()) co_return;
    if (self->isCompleteFacebookLoginCallback) {
      Debugger::Log("VantorFacebook :: WaitAndHandleLoginResult :: wait complete");
      co_return;
    }
    co_await engine::WaitSeconds(1);
    if (++count >= kResumeWaitSeconds) break;
  }
  if (alive.expired()) co_return;
  Debugger::Log("--------------------- VantorFacebook :: WaitAndHandleLoginResult : timeout !! call fail callback");
  self->OnCompleteWithResult(false);
}

void FacebookLoginBridge::Logout() {
  Debugger::Log("FacebookLoginBridge :: Logout !!");
  Reset();
  sdk_.LogOut();
}

void FacebookLoginBridge::Reset() {
  Debugger::Log("FacebookLoginBridge :: Reset");
  info.reset();
  if (SignInRecordStore::Has(kInfoKey)) {
    Debugger::Log("Remove FacebookLoginBridge Info");
    SignInRecordStore::Delete(kInfoKey);
  }
}

void FacebookLoginBridge::GetFriends(FriendsCallback callback) {
  if (!sdk_.IsLoggedIn()) {
    if (callback) callback({});
    return;
  }
  sdk_.API("/me/friends?fields=id,name", "GET", [callback](const sdk::social::GraphResult& reply) {
    std::vector<std::string> ids;
    if (!reply.error.empty()) {
      Debugger::Log("Facebook:API:me/friends error : " + reply.error);
      if (callback) callback(ids);
      return;
    }
    // The friend list is the player's private data: only its size reaches the log.
    const auto parsed = foundation::Json::parse(reply.rawResult, nullptr, false);
    if (parsed.is_object() && parsed.contains("data") && parsed["data"].is_array()) {
      for (const auto& f : parsed["data"])
        if (f.is_object() && f.contains("id") && f["id"].is_string()) ids.push_back(f["id"].get<std::string>());
    }
    Debugger::Log("Facebook:API:me/friends : " + std::to_string(ids.size()) + " friends");
    if (callback) callback(ids);
  });
}

}  // namespace account
