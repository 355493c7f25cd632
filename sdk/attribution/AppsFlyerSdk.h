#pragma once
// Stand-in for the attribution SDK and its ad-revenue connector: debug switch, init with
// the SDK key and the store app id, start, stop and restart, the device's attribution id,
// in-app events, the push token for uninstall measurement, and the conversion-data
// callbacks of the install.
//
// Desktop behaviour: nothing leaves the machine. An event counts as sent only while the
// SDK has been initialised and started and is not stopped; otherwise the SDK drops it, as
// the real one does once stopped. Sent events, ad revenues and the uninstall token are
// kept for reading back, and events are also appended to "sdk/attribution.log" in the
// user's data folder (records()). The device id is made once and, with a data folder,
// kept in "sdk/attribution.id" across runs. Conversion data come only when a test
// delivers them; they reach the listener given at init through reports(), by default on
// the engine's main-thread queue, as the real SDK's messages reach its host object.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/common/RecordFile.h"
#include "sdk/common/StandIn.h"

namespace sdk::attribution {

using Values = std::vector<std::pair<std::string, std::string>>;

// Who gets the install's attribution: each callback with the SDK's JSON text (the
// successes) or its error text (the failures).
struct ConversionListener {
  std::function<void(const std::string& json)> onConversionDataSuccess;
  std::function<void(const std::string& error)> onConversionDataFail;
  std::function<void(const std::string& json)> onAppOpenAttribution;
  std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

enum class AdRevenueType { Generic = 0 };

struct SentEvent {
  std::string name;
  Values values;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
  Values additionalParameters;
};

class AppsFlyerSdk : public StandIn {
 public:
  AppsFlyerSdk();
  ~AppsFlyerSdk() override;
  static AppsFlyerSdk& Shared();

  // --- The SDK's calls ---
  void SetIsDebug(bool isDebug);
  // `appId` may be empty (the Android form takes the key only). Without a listener the
  // install's conversion data are not asked for.
  void InitSDK(const std::string& devKey, const std::string& appId, std::optional<ConversionListener> listener);
  void StartSDK();
  // True stops measuring (events are dropped); false starts it again.
  void StopSDK(bool isSdkStopped);
  bool IsSDKStopped() const;
  std::string GetAppsFlyerId();
  void SendEvent(const std::string& eventName, const Values& values);
  void UpdateServerUninstallToken(const std::string& token);

  // --- The ad-revenue connector ---
  void StartAdRevenue(const std::vector<AdRevenueType>& types);
  // Dropped unless the connector has started.
  void LogAdRevenue(const AdRevenue& revenue);

  // --- Test hooks ---
  // The install's attribution arrives (or fails): the init's listener hears it.
  void DeliverConversionData(const std::string& json);
  void DeliverConversionDataFailure(const std::string& error);
  void DeliverAppOpenAttribution(const std::string& json);
  void DeliverAppOpenAttributionFailure(const std::string& error);
  void SetDeviceId(const std::string& id);
  bool initialized() const;
  bool started() const;  // started at least once
  // Initialised, started and not stopped.
  bool running() const;
  bool isDebug() const;
  std::string devKey() const;
  std::string appId() const;
  bool hasListener() const;
  std::vector<SentEvent> sentEvents() const;
  std::vector<std::string> sentEventNames() const;
  int droppedEventCount() const;
  std::string uninstallToken() const;
  std::vector<AdRevenueType> adRevenueTypes() const;
  bool adRevenueStarted() const;
  std::vector<AdRevenue> adRevenues() const;
  RecordFile& records() { return records_; }
  // Not initialised, nothing sent, a new device id, no calls, first delivery back.
  void Reset();

 private:
  struct Data {
    bool isDebug = false, initialized = false, started = false, stopped = false;
    std::string devKey, appId, deviceId, uninstallToken;
    std::optional<ConversionListener> listener;
    std::vector<SentEvent> sent;
    int dropped = 0;
    bool adRevenueStarted = false;
    std::vector<AdRevenueType> adRevenueTypes;
    std::vector<AdRevenue> adRevenues;
  };
  struct State : Data {
    mutable std::mutex m;
  };
  void Deliver(std::function<void(const ConversionListener&)> call);
  std::string MakeDeviceId();

  std::shared_ptr<State> state_ = std::make_shared<State>();
  RecordFile records_{"attribution.log"};
};

}  // namespace sdk::attribution
