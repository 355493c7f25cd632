#pragma once
// The base of the social sign-in bridges (Facebook, Google): each wraps one provider's
// SDK and answers with the player's id there and the provider's sign-in token. The login
// client keeps one bridge per type (VantorHelper::AddLoginBridge) and only ever talks to
// the login service itself.
//
// A bridge keeps its last sign-in on the device, so Login may answer at once from that
// record. LoginFresh asks the provider anew whatever is stored; it is what proves, right
// before an account is deleted, that the player holding the device can sign in to the
// linked account. A cancelled or failed fresh sign-in keeps the stored record.
#include <functional>
#include <string>
#include <vector>

namespace account {

class LoginBridge {
 public:
  enum class TYPE { NONE = 0, FACEBOOK = 1, APPLE = 2, GOOGLE = 3 };
  // The upper-case name ("FACEBOOK"), which is also the login service's socialType.
  static const char* TypeName(TYPE type);

  using LoginCallback = std::function<void(bool success)>;
  using FriendsCallback = std::function<void(const std::vector<std::string>& friendIds)>;

  virtual ~LoginBridge() = default;

  virtual std::string BridgeName() const = 0;
  virtual void SetBridgeName(const std::string& name) = 0;
  // The SDK is started and the bridge can sign in and out.
  virtual bool IsReady() const = 0;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual TYPE Type() const = 0;
  // The player's id at the provider; empty before a sign-in.
  virtual std::string UniqueId() const = 0;
  // Signs in (or takes the stored sign-in) and calls back once.
  virtual void Login(LoginCallback callback) = 0;
  // Signs in anew at the provider, never from the stored record, and calls back once.
  virtual void LoginFresh(LoginCallback callback) = 0;
  // Signs out at the provider and forgets the social account on the device.
  virtual void Logout() = 0;
  // Forgets the stored sign-in data on the device without signing out.
  virtual void Reset() = 0;

  virtual std::string GetDisplayName() const { return "Unknown"; }
  virtual void GetFriends(FriendsCallback callback) {
    if (callback) callback({});
  }
  // The provider's sign-in token of the current sign-in; empty before one. It is a
  // credential: it goes to the login service and nowhere else, never into a log line.
  virtual std::string GetAccessToken() const { return ""; }

  void SetCustomBridgeName(const std::string& name) { SetBridgeName(name); }
};

}  // namespace account
