#pragma once
// The attribution context, first in the start-up chain. Once consent allows it makes the
// attribution SDK's host object (which initialises and starts the SDK a frame later),
// publishes the SDK's device id as the user property "af_id", logs the install-day
// retention events, follows every consent change (tracking runs only where no consent is
// needed or where both the terms and targeted ads are agreed) and hands the push token
// to the SDK for uninstall measurement.
//
// Made with std::make_shared (its start-up holds a weak handle). Main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "src/platform/ConfigurationTable.h"
#include "src/platform/IModuleContext.h"
#include "src/platform/Platform.h"

namespace analytics {

class AppsFlyerObjectScript;

class AppsFlyerManager final : public platform::IModuleContext, public std::enable_shared_from_this<AppsFlyerManager> {
 public:
  static constexpr const char* kHostTemplate = "AppsFlyerObject";
  static constexpr const char* kAfIdProperty = "af_id";

  // Adds the retention events to the after-initialise chain and hears consent changes
  // and push tokens.
  AppsFlyerManager();
  ~AppsFlyerManager() override;
  AppsFlyerManager(const AppsFlyerManager&) = delete;
  AppsFlyerManager& operator=(const AppsFlyerManager&) = delete;

  // The manager once its host object was made (in the current App); none before.
  static AppsFlyerManager* Instance();

  // What runs once the SDK has started, in the order added (the retention events, the
  // ad-revenue connector).
  static void AddOnAfterInitialize(std::function<void()> action);
  static void RunOnAfterInitialize();

  // Read-write texts kept for the run; nothing in the game reads them.
  static std::string CampaignName();
  static void SetCampaignName(const std::string& name);
  static std::string PurchaseID();
  static void SetPurchaseID(const std::string& id);
  static std::string PurchaseItem();
  static void SetPurchaseItem(const std::string& item);

  // Starts the asynchronous start-up (one frame, then the consent check) and returns.
  void Initialize() override;
  engine::Task<void> InitializeAsync();
  // True stops the SDK; false starts it (making it first when needed) or restarts it.
  void TrackingONOFF(bool turnOff);
  // The store app id: the store key for the Apple and Windows stores, else the bundle.
  static std::string GetAppId(const platform::ConfigurationTable& table);
  // "af_dN" to attribution and "dN" to the default senders on install days 1, 2, 3, 7,
  // 14 and 28.
  static void LogAFRetentionEvent();
  // No consent needed here, or the terms and targeted ads both agreed.
  static bool TrackingAllowed();

  // The SDK has been initialised and started.
  bool IsInitialized() const { return isInitialized_; }
  engine::Object* appsFlyerObject() const { return appsFlyerObject_.get(); }
  AppsFlyerObjectScript* appsflyerObjScript() const { return appsflyerObjScript_.get(); }
  // The host's start reports here once the SDK runs.
  void OnSdkStarted();

 private:
  void InitializeInternal();
  void CreateHostObject();
  void OnConsentChanged();

  bool isInitialized_ = false;
  bool hostMade_ = false;
  engine::Ref<engine::Object> appsFlyerObject_;
  engine::Ref<AppsFlyerObjectScript> appsflyerObjScript_;
  std::shared_ptr<platform::OnChangeConsentAgreeEvent> consentListener_;
  int tokenSubscription_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace analytics
