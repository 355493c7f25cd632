#include "src/account/Pavise.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/Platform.h"

namespace account {

using SvcPlatform::Diagnostics::Debugger;

namespace {

struct State {
  bool fbInit = false;
  bool fbCancel = false;
  bool fbDone = false;
  std::optional<std::vector<std::string>> permissions;
  bool twCancel = false;
  bool twDone = false;
  sdk::social::SocialSdk* sdk = nullptr;
};

State& S() {
  static State state;
  return state;
}

sdk::social::SocialSdk& Sdk() { return S().sdk ? *S().sdk : sdk::social::SocialSdk::Shared(); }

nlohmann::json parseResult(const std::string& res) {
  auto parsed = nlohmann::json::parse(res, nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

bool isPermissionExist(const std::string& perm) {
  const auto& list = S().permissions;
  return list && std::find(list->begin(), list->end(), perm) != list->end();
}

// What a sign-in answer may show in a log line: whether it signed in, never its token.
std::string LoginSummary(const std::optional<sdk::social::LoginResult>& result) {
  if (!result) return "none";
  if (!result->error.empty()) return "error";
  if (result->cancelled) return "cancelled";
  return result->accessToken ? "signed in" : "no token";
}

void buildPermissionList() {
  Sdk().API("/me/permissions", "GET", [](const sdk::social::GraphResult& result) {
    Debugger::Log("Pavise.buildPermissionList response : " + result.rawResult);
    const auto map = parseResult(result.rawResult);
    if (!map.contains("data") || !map["data"].is_array()) {
      Debugger::Assert(false, "");
      return;
    }
    std::vector<std::string> names;
    for (const auto& entry : map["data"])
      if (entry.is_object() && entry.contains("permission") && entry["permission"].is_string())
        names.push_back(entry["permission"].get<std::string>());
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : ", ") + n;
    S().permissions = std::move(names);
    Debugger::Log("permissionList : " + joined);
  });
}

// Waits until `done` holds or the sign-in bound passes from `start`; false on the bound.
engine::Routine WaitBounded(std::function<bool()> done, double start, bool* inTime) {
  co_await engine::WaitUntil([&done, start] { return done() || engine::Time::time() - start >= Pavise::kLoginWaitSeconds; });
  *inTime = done();
  if (!*inTime) Debugger::Warning("Pavise : the Facebook sign-in did not answer in time");
}

engine::Routine coFacebookLogin(bool* inTime) {
  *inTime = true;
  if (Sdk().IsLoggedIn()) co_return;
  const double start = engine::Time::time();
  auto received = std::make_shared<bool>(false);
  auto failed = std::make_shared<bool>(false);
  Sdk().LogInWithPublishPermissions({"publish_actions"},
                                    [received, failed](const std::optional<sdk::social::LoginResult>& result) {
                                      Debugger::Log("FB.Login result:" + LoginSummary(result));
                                      *received = true;
                                      if (result) {
                                        const auto raw = parseResult(result->rawResult);
                                        if (raw.contains("is_logged_in") && raw["is_logged_in"] == false) *failed = true;
                                      }
                                    });
  co_await WaitBounded([&received] { return *received; }, start, inTime);
  if (!*inTime || *failed) co_return;
  co_await WaitBounded([] { return Sdk().IsLoggedIn(); }, start, inTime);
  if (!*inTime) co_return;
  buildPermissionList();
  co_await WaitBounded([] { return S().permissions.has_value(); }, start, inTime);
}

engine::Routine coFacebookReadyForPublish(Pavise::Callback callback) {
  if (S().fbInit) {
    platform::Platform::SafeCallback(callback, true);
    co_return;
  }
  S().fbCancel = false;
  S().fbDone = false;
  bool inTime = true;
  co_await coFacebookLogin(&inTime);
  if (!inTime || !Sdk().IsLoggedIn()) {
    platform::Platform::SafeCallback(callback, false);
    co_return;
  }
  if (isPermissionExist("publish_actions")) {
    S().fbInit = true;
    platform::Platform::SafeCallback(callback, true);
    co_return;
  }
  // Only the missing permission is asked for; what the player granted stays granted.
  platform::Platform::SetRecoverPoint("fb");
  const double start = engine::Time::time();
  auto received = std::make_shared<bool>(false);
  Sdk().LogInWithPublishPermissions({"publish_actions"}, [received](const std::optional<sdk::social::LoginResult>& result) {
    Debugger::Log("FB.Login2 result:" + LoginSummary(result));
    if (!result || result->cancelled || !result->error.empty() || !result->accessToken)
      Pavise::facebookReauthorizationFailed(result && !result->error.empty() ? result->error : "not granted");
    *received = true;
  });
  co_await WaitBounded([&received] { return *received; }, start, &inTime);
  if (!inTime || S().fbCancel) {
    platform::Platform::SafeCallback(callback, false);
    co_return;
  }
  buildPermissionList();
  S().fbInit = true;
  platform::Platform::SafeCallback(callback, true);
}

engine::Routine coFacebookPostMessage(std::string message, std::string pictureUrl, Pavise::Callback callback) {
  co_await coFacebookReadyForPublish(nullptr);
  if (!S().fbInit) {
    platform::Platform::SafeCallback(callback, false);
    co_return;
  }
  S().fbCancel = false;
  S().fbDone = false;
  platform::Platform::SetRecoverPoint("fb");
  Sdk().FeedShare("", "", "", "", message, pictureUrl, "", [](const sdk::social::ShareResult& result) {
    if (!result.error.empty()) {
      S().fbCancel = true;
      S().fbDone = false;
      return;
    }
    const auto raw = parseResult(result.rawResult);
    if (raw.contains("cancelled") && raw["cancelled"].is_boolean()) S().fbCancel = raw["cancelled"].get<bool>();
    S().fbDone = true;
  });
  co_await engine::WaitUntil([] { return S().fbDone || S().fbCancel; });
  platform::Platform::SafeCallback(callback, S().fbDone && !S().fbCancel);
}

void facebookUploadImage(const std::string& message, const Pavise::Picture& image,
                         std::function<void(const std::string&)> callback) {
  std::vector<uint8_t> png = engine::EncodePng(image.image);
  std::vector<sdk::social::FormField> form{{"image", std::string(png.begin(), png.end()), image.name + ".png"},
                                           {"message", message, ""}};
  Sdk().API("me/photos", "POST", [callback](const sdk::social::GraphResult& result) {
    S().fbDone = true;
    std::string id;
    if (result.error.empty() && result.resultDictionary.contains("id") && result.resultDictionary["id"].is_string())
      id = result.resultDictionary["id"].get<std::string>();
    if (callback) callback(id);
  }, form);
}

engine::Routine coFacebookPostImage(std::string message, std::shared_ptr<const Pavise::Picture> image,
                                    Pavise::Callback callback) {
  co_await coFacebookReadyForPublish(nullptr);
  if (!S().fbInit) {
    platform::Platform::SafeCallback(callback, false);
    co_return;
  }
  S().fbCancel = false;
  S().fbDone = false;
  auto imageId = std::make_shared<std::string>();
  facebookUploadImage(message, *image, [imageId](const std::string& id) {
    Debugger::Log("_imageID  : " + id);
    if (!id.empty()) {
      *imageId = id;
      S().fbDone = true;
      S().fbCancel = false;
    } else {
      S().fbCancel = true;
      S().fbDone = false;
    }
  });
  co_await engine::WaitUntil([] { return S().fbDone || S().fbCancel; });
  platform::Platform::SafeCallback(callback, !imageId->empty());
}

engine::Routine coFacebookLikePage(std::string url, Pavise::Callback callback) {
  co_await coFacebookReadyForPublish(nullptr);
  if (!S().fbInit) {
    platform::Platform::SafeCallback(callback, false);
    co_return;
  }
  auto done = std::make_shared<bool>(false);
  auto error = std::make_shared<bool>(false);
  Sdk().API("/me/og.likes", "POST", [done, error](const sdk::social::GraphResult& result) {
    Debugger::Log("Pavise.FacebookLikePage response : " + result.rawResult);
    *error = !result.error.empty();
    *done = true;
  }, {{"object", url, ""}});
  co_await engine::WaitUntil([&done] { return *done; });
  platform::Platform::SafeCallback(callback, !*error);
}

}  // namespace

void Pavise::FacebookReadyToPublish(Callback callback) {
  foundation::TaskManager::StartRoutine(coFacebookReadyForPublish(std::move(callback)));
}

void Pavise::FacebookPost(const std::string& message, const std::string& pictureUrl, Callback callback) {
  foundation::TaskManager::StartRoutine(coFacebookPostMessage(message, pictureUrl, std::move(callback)));
}

void Pavise::FacebookPostImage(std::shared_ptr<const Picture> img, const std::string& message, Callback callback) {
  if (!img) {
    Debugger::Error("FacebookPostImage Fail : image is null");
    platform::Platform::SafeCallback(callback, false);
    return;
  }
  foundation::TaskManager::StartRoutine(coFacebookPostImage(message, std::move(img), std::move(callback)));
}

void Pavise::FacebookLikePage(const std::string& url, Callback callback) {
  foundation::TaskManager::StartRoutine(coFacebookLikePage(url, std::move(callback)));
}

void Pavise::Twit(const std::string&, Callback) {}

void Pavise::facebookLoginFailed(const std::string& error) {
  Debugger::Log("Facebook login failed: " + error);
  S().fbCancel = true;
}
void Pavise::facebookReauthorizationFailed(const std::string& error) {
  Debugger::Log("facebookReauthorizationFailed : " + error);
  S().fbCancel = true;
}
void Pavise::facebookDialogFailed(const std::string& error) {
  Debugger::Log("facebookDialogFailed: " + error);
  S().fbCancel = true;
}
void Pavise::facebookComposerCompleted(bool didSucceed) {
  Debugger::Log(std::string("facebookComposerCompletedEvent did succeed: ") + (didSucceed ? "True" : "False"));
  if (didSucceed) S().fbDone = true;
  else S().fbCancel = true;
}
void Pavise::facebookDialogCompletedWithUrl(const std::string& url) {
  Debugger::Log("facebookDialogCompletedWithUrl: " + url);
  S().fbDone = true;
}
void Pavise::facebookGraphRequestCompleted(const std::string& json) {
  Debugger::Log("facebookGraphRequestCompleted succeed: " + json);
  S().fbDone = true;
}
void Pavise::facebookGraphRequestFailed(const std::string& error) {
  Debugger::Log("facebookGraphRequestFailed failed : " + error);
  S().fbCancel = true;
}
void Pavise::twitterLoginFailed(const std::string& err) {
  Debugger::Log("twitterLoginFailed : " + err);
  S().twCancel = true;
}
void Pavise::twitterPostFailed(const std::string& err) {
  Debugger::Log("twitterPostFailed : " + err);
  S().twCancel = true;
}
void Pavise::twitterRequestSucceeded(const std::string&) { S().twDone = true; }
void Pavise::twitterPostSucceeded() { S().twDone = true; }
void Pavise::twitterSheetCompleted(bool success) {
  if (success) S().twDone = true;
  else S().twCancel = true;
}

bool Pavise::fbInit() { return S().fbInit; }
std::optional<std::vector<std::string>> Pavise::permissions() { return S().permissions; }

void Pavise::SetSdkForTesting(sdk::social::SocialSdk* sdk) { S().sdk = sdk; }
void Pavise::ResetForTesting() { S() = State{}; }

}  // namespace account
