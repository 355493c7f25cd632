#pragma once
// The binding to the customer-support SDK, as a module context. Made before the first
// scene, it binds the Help facade and listens for push tokens; when the start-up chain
// initialises it, it installs the SDK (on a phone) and hands it the token and the
// metadata given so far. Each support screen carries the device's id, the time of the
// targeting-ads agreement and every custom pair (the first value given for a key).
// Main thread.
#include <map>
#include <string>

#include "sdk/helpdesk/HelpDeskSdk.h"
#include "src/platform/IModuleContext.h"

namespace platform {

class HelpDeskManager final : public IModuleContext {
 public:
  static constexpr const char* kRecoverPoint = "helpshift";

  HelpDeskManager();
  ~HelpDeskManager() override;
  HelpDeskManager(const HelpDeskManager&) = delete;
  HelpDeskManager& operator=(const HelpDeskManager&) = delete;

  // The manager that last initialised; none before.
  static HelpDeskManager* Instance();
  void Initialize() override;

  // Now when a manager has initialised, else at its initialisation.
  static void SetCustomMetaDataWithInitSafety(const std::string& metaKey, const std::string& metaValue);
  void SetCustomMetaData(const std::string& metaKey, const std::string& metaValue);
  void OnTokenReceived(const void* sender, const std::string& token);
  void RegisterToken(const std::string& token);
  void SetMetaData();
  void ShowHelp();
  void ShowContact();

  const std::map<std::string, std::string>& customMetaData() const { return customMetaData_; }
  const std::string& receivedToken() const { return receivedToken_; }

 private:
  sdk::helpdesk::HelpDeskSdk* sdk_ = nullptr;
  std::map<std::string, std::string> customMetaData_;
  std::string receivedToken_;
  int tokenSubscription_ = 0;
};

}  // namespace platform
