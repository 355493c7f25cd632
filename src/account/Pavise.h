#pragma once
// Publishing to Facebook on the player's behalf: making sure the sign-in holds the
// publishing permission, posting to the feed through the share dialog, uploading a
// picture to the player's photos and liking a page. Each operation is a routine that
// steps once a frame and ends with one callback (which may be null). The outcome flags
// are shared, so callers run one operation at a time. Main thread only.
//
// A missing publishing permission is asked for on its own: the permissions the player
// already granted (the sign-in included) are never withdrawn. Log lines carry neither
// the sign-in's raw result nor its token. The sign-in waits end after kLoginWaitSeconds.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Image.h"
#include "sdk/social/SocialSdk.h"

namespace account {

class Pavise {
 public:
  using Callback = std::function<void(bool success)>;
  static constexpr double kLoginWaitSeconds = 30;

  // A picture to upload; its name gives the file name.
  struct Picture {
    std::string name;
    engine::Image image;
  };

  static void FacebookReadyToPublish(Callback callback);
  static void FacebookPost(const std::string& message, const std::string& pictureUrl, Callback callback);
  static void FacebookPostImage(std::shared_ptr<const Picture> img, const std::string& message, Callback callback);
  static void FacebookLikePage(const std::string& url, Callback callback);
  // No Twitter client exists: nothing happens and the callback is not called.
  static void Twit(const std::string& message, Callback callback);

  // Event handlers of the Facebook and Twitter plug-ins.
  static void facebookLoginFailed(const std::string& error);
  static void facebookReauthorizationFailed(const std::string& error);
  static void facebookDialogFailed(const std::string& error);
  static void facebookComposerCompleted(bool didSucceed);
  static void facebookDialogCompletedWithUrl(const std::string& url);
  static void facebookGraphRequestCompleted(const std::string& json);
  static void facebookGraphRequestFailed(const std::string& error);
  static void twitterLoginFailed(const std::string& err);
  static void twitterPostFailed(const std::string& err);
  static void twitterRequestSucceeded(const std::string& obj);
  static void twitterPostSucceeded();
  static void twitterSheetCompleted(bool success);

  static bool fbInit();
  // The permission names last read from the sign-in; none before the first read.
  static std::optional<std::vector<std::string>> permissions();

  // The SDK the routines use (the shared one unless a test gives its own) and a fresh
  // process's state.
  static void SetSdkForTesting(sdk::social::SocialSdk* sdk);
  static void ResetForTesting();
};

}  // namespace account
