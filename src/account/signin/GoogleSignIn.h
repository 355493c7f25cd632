#pragma once
// The sign-in wrapper over the maker's Android sign-in plug-in: one component on the
// engine object "GoogleSignIn" that lives for the process. SignIn starts the plug-in's
// account picker and waits, checking once a frame, for the plug-in's answer, which comes
// as one of three messages to this object; the account's data are then read from the
// plug-in. There is no time-out: an answer that never comes keeps the wait going until
// the object goes. Main thread only.
//
// The one wrapper is reached through Instance() (none once it was destroyed).
//
//   GoogleSignIn::Instance()->SignIn([](GoogleSignIn::Result r) { if (r.state == ...SUCCEED) ... });
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/scene/PersistentSingleton.h"

namespace account {

class GoogleSignIn final : public scene::PersistentSingleton<GoogleSignIn> {
 public:
  struct Result {
    enum class STATE { SUCCEED = 0, CANCEL = 1, FAILED = 2 };
    Result(STATE state, std::string message) : state(state), message(std::move(message)) {}
    STATE state;
    std::string message;
  };
  using SignInCallback = std::function<void(const Result&)>;

  // The plug-in as the wrapper reaches it; a component on the wrapper's object.
  class Interface : public engine::Component {
   public:
    virtual std::string Email() = 0;
    virtual std::string Id() = 0;
    virtual std::string IdToken() = 0;
    virtual std::string ServerAuthCode() = 0;
    virtual std::string DisplayName() = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual void SetDebugMode(bool isEnable) = 0;
  };

  static constexpr const char* kUserCancel = "User Cancel";

  void SignIn(SignInCallback callback);
  void SignOut();
  void SetDebugMode(bool isEnable);
  std::string Email();
  std::string Id();
  std::string IdToken();
  std::string ServerAuthCode();
  std::string DisplayName();

  bool IsConnecting() const { return isConnecting_; }
  const std::optional<std::string>& Error() const { return error_; }
  bool IsSignIn() const { return !error_ || error_->empty(); }
  bool IsCurrentPlatformSupported() const { return true; }

  // The plug-in's answers.
  void OnSignInSuccessed();
  void OnSignInFailed(std::string message);
  void OnSignInUserCancel();

  void Awake() override;

 protected:
  void OnInitialize() override;

 private:
  engine::Routine CoSignIn(SignInCallback callback);
  Result GetResult() const;

  Interface* _interface = nullptr;
  bool isConnecting_ = false;
  std::optional<std::string> error_;
};

}  // namespace account
