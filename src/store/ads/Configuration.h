#pragma once
// The ad configuration: which network serves which kind of ad with which keys (the text
// resource "adconfig." + the store label), and the interstitial zones (the resource
// "InterstitialZone", kept in the stored settings until the app's version changes).
#include <optional>
#include <string>
#include <vector>

#include "src/store/ads/AdTypes.h"
#include "src/store/ads/InterstitialZone.h"

namespace Tollary::Promotion {

struct Order {
  Order() = default;
  // The type text names an AdType member; the arguments are asserted present.
  Order(const std::string& network, const std::string& type, const std::vector<std::string>& pids, const std::string& key);

  std::string adNetwork;
  AdType adType = AdType::NONE;
  std::string primaryKey;
  std::vector<std::string> placementID;
  std::string label;
};

class Configuration {
 public:
  static constexpr int ADMANAGER_VERSION = 3;
  static constexpr const char* kZoneKey = "InterstitialZone";
  static constexpr const char* kZoneResource = "InterstitialZone";
  static constexpr const char* kConfigPrefix = "adconfig.";

  std::string mediation;
  std::string mediationKey;
  AdSize bannerSize = AdSize::None;
  std::vector<Order> order;
  std::optional<std::vector<InterstitialZone>> zoneList;

  // Hooks run after every zone-list load; per App.
  static ZoneUpdaterList& ZoneUpdaters();

  // The configuration of the store the platform is configured for, with its zones; none
  // when the resource is missing or unreadable.
  static std::optional<Configuration> GetConfig();
  static std::optional<Configuration> LoadFromJson(const std::string& json);
  static std::optional<std::vector<InterstitialZone>> LoadZoneListByJson(const std::string& json);

  // The zones from the stored copy, or from the resource when there is none or the app
  // version changed (the resource's text then becomes the stored copy).
  void UpdateZoneList();

  // First zone of that exact name whose direction is IN for entering, OUT for leaving.
  const InterstitialZone* GetZoneByCondition(const std::string& zone, bool isEnter) const;
  bool IsMatchCondition(const std::string& zoneName, bool isEnter) const { return GetZoneByCondition(zoneName, isEnter); }
  std::optional<std::vector<Order>> GetOrdersByFilter(AdType typeFilter, const std::optional<std::string>& networkFilter) const;
  std::string Validate() const;
  static bool GetVersionChanged();

 private:
  void UpdateZoneListByResource();
  void UpdateZoneListByPrefs();
};

}  // namespace Tollary::Promotion
