#include "src/store/ads/Configuration.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/Profile.h"
#include "src/platform/StoreTypeExtensions.h"
#include "src/platform/native/NativeInterface.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using Json = nlohmann::ordered_json;

// A member whose shape the reader cannot map: the reader stops and keeps what it read.
struct ShapeError {
  std::string message;
};
// Anything else that makes the text no configuration at all.
struct Unreadable {};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A member "taken in its text form": a text as it is, any other value as its JSON text.
std::string TextForm(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

std::string ShapeLog(const std::string& prefix, const std::string& message) {
  return prefix + " JsonSerializationException : " + message + " on Line:0  Col:0";
}

Order ReadOrder(const Json& o) {
  if (!o.is_object()) throw ShapeError{"an order is not an object"};
  for (const char* m : {"adNetwork", "adType", "placementID", "primaryKey"})
    if (!o.contains(m)) throw Unreadable{};
  Order order;
  order.adNetwork = TextForm(o["adNetwork"]);
  if (!o["adType"].is_string() || !ParseAdType(o["adType"].get<std::string>(), order.adType)) throw Unreadable{};
  const Json& pids = o["placementID"];
  if (!pids.is_array()) throw ShapeError{"placementID is not an array"};
  for (const Json& p : pids) {
    if (!p.is_string()) throw ShapeError{"placementID holds a value that is not text"};
    order.placementID.push_back(p.get<std::string>());
  }
  order.primaryKey = TextForm(o["primaryKey"]);
  return order;
}

// Zones in array order; a missing member keeps its default.
std::vector<InterstitialZone> ReadZones(const Json& arr) {
  if (!arr.is_array()) throw ShapeError{"the zone list is not an array"};
  std::vector<InterstitialZone> zones;
  for (const Json& z : arr) {
    if (!z.is_object()) throw ShapeError{"a zone is not an object"};
    InterstitialZone zone;
    if (z.contains("Name")) {
      if (!z["Name"].is_string()) throw ShapeError{"Name is not text"};
      zone.Name = z["Name"].get<std::string>();
    }
    if (z.contains("When")) {
      const Json& w = z["When"];
      if (w.is_number_integer()) {
        const int v = w.get<int>();
        if (v < 0 || v > 2) throw ShapeError{"When is not a direction"};
        zone.When = static_cast<InterstitialZone::WHEN>(v);
      } else if (w.is_string()) {
        const std::string name = w.get<std::string>();
        if (name == "NONE") zone.When = InterstitialZone::WHEN::NONE;
        else if (name == "IN") zone.When = InterstitialZone::WHEN::IN;
        else if (name == "OUT") zone.When = InterstitialZone::WHEN::OUT;
        else throw ShapeError{"When is not a direction"};
      } else {
        throw ShapeError{"When is not a direction"};
      }
    }
    if (z.contains("Interval")) {
      if (!z["Interval"].is_number_integer()) throw ShapeError{"Interval is not an integer"};
      zone.Interval = z["Interval"].get<int32_t>();
    }
    zones.push_back(std::move(zone));
  }
  return zones;
}

struct ZoneUpdatersHolder final : engine::AppService {
  explicit ZoneUpdatersHolder(engine::App&) {}
  ZoneUpdaterList list;
};

}  // namespace

Order::Order(const std::string& network, const std::string& type, const std::vector<std::string>& pids,
             const std::string& key)
    : adNetwork(network), primaryKey(key), placementID(pids) {
  Debugger::Assert(!type.empty(), "Order type is null");
  Debugger::Assert(!network.empty(), "Order network is null");
  Debugger::Assert(!key.empty(), "Order key is null");
  ParseAdType(type, adType);
}

ZoneUpdaterList& Configuration::ZoneUpdaters() {
  return engine::App::Current().Service<ZoneUpdatersHolder>().list;
}

std::optional<Configuration> Configuration::GetConfig() {
  const std::string name = kConfigPrefix + platform::StoreTypeExtensions::ToLabel(platform::PlatformContext::storeType());
  std::optional<Configuration> config;
  if (auto text = engine::Resources::TryLoadText(name)) {
    config = LoadFromJson(*text);
  } else {
    Debugger::Error("adconfig not found - " + name);
  }
  if (!config) {
    Debugger::Info("Configuration.GetConfig is null");
    return std::nullopt;
  }
  config->UpdateZoneList();
  return config;
}

std::optional<Configuration> Configuration::LoadFromJson(const std::string& json) {
  Debugger::Verbose("json: " + json);
  if (json.empty()) return std::nullopt;
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  if (!root.contains("order") || !root.contains("mediation")) return std::nullopt;
  Debugger::Assert(root.contains("networks"), "AdManager.LoadFromJson adconfig should have 'networks' colume");
  Configuration config;
  try {
    for (auto it = root.begin(); it != root.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "order") {
        if (!v.is_array()) throw ShapeError{"order is not an array"};
        for (const Json& o : v) config.order.push_back(ReadOrder(o));
      } else if (key == "mediation") {
        if (v.is_string()) config.mediation = v.get<std::string>();
      } else if (key == "mediationKey") {
        if (v.is_string()) config.mediationKey = v.get<std::string>();
      } else if (key == "bannerSize") {
        if (!v.is_string() || !ParseAdSize(v.get<std::string>(), config.bannerSize)) throw Unreadable{};
      }
    }
  } catch (const ShapeError& e) {
    Debugger::Error(ShapeLog("AdManager.LoadFromJson", e.message));
  } catch (const Unreadable&) {
    return std::nullopt;
  }
  Debugger::Verbose("Configuration.LoadFromJson Mediation:" + config.mediation +
                    ", Order Count:" + std::to_string(config.order.size()) + ", ");
  return config;
}

std::optional<std::vector<InterstitialZone>> Configuration::LoadZoneListByJson(const std::string& json) {
  if (json.empty()) {
    Debugger::Assert(false, "Configuration.LoadZoneList zonelist is null or empty!!");
    return std::nullopt;
  }
  const Json arr = Json::parse(json, nullptr, false);
  if (arr.is_discarded()) {
    Debugger::Error(ShapeLog("AdManager.LoadFromJson", "the zone list is not JSON"));
    return std::nullopt;
  }
  try {
    std::vector<InterstitialZone> zones = ReadZones(arr);
    if (zones.empty()) {
      Debugger::Assert(false, "Configuration.LoadZoneList zone is null or empty!!");
      return std::nullopt;
    }
    return zones;
  } catch (const ShapeError& e) {
    Debugger::Error(ShapeLog("AdManager.LoadFromJson", e.message));
    return std::nullopt;
  }
}

void Configuration::UpdateZoneList() {
  if (!engine::Prefs::HasKey(kZoneKey) || platform::Profile::IsVersionChanged()) {
    UpdateZoneListByResource();
  } else {
    UpdateZoneListByPrefs();
  }
  ZoneUpdaters().UpdateZones();
}

void Configuration::UpdateZoneListByResource() {
  auto text = engine::Resources::TryLoadText(kZoneResource);
  if (!text) {
    Debugger::Assert(false, "Configuration.LoadZoneList zonelist is null !!");
    return;
  }
  auto zones = LoadZoneListByJson(*text);
  if (!zones) {
    Debugger::Assert(false, "Configuration.LoadZoneList zonelist Load done and empty!!");
    return;
  }
  zoneList = std::move(zones);
  engine::Prefs::SetString(kZoneKey, *text);
}

void Configuration::UpdateZoneListByPrefs() {
  const std::string text = engine::Prefs::GetString(kZoneKey);
  const Json arr = Json::parse(text, nullptr, false);
  try {
    if (arr.is_discarded()) throw ShapeError{"the stored zone list is not JSON"};
    std::vector<InterstitialZone> zones = ReadZones(arr);
    if (zones.empty()) {
      Debugger::Assert(false, "Configuration.LoadZoneList zone is null or empty!!");
      return;
    }
    zoneList = std::move(zones);
  } catch (const ShapeError& e) {
    Debugger::Error("Promotion.UpdateZoneListByPrefs JsonSerializationException : " + e.message);
  }
}

const InterstitialZone* Configuration::GetZoneByCondition(const std::string& zone, bool isEnter) const {
  const auto when = isEnter ? InterstitialZone::WHEN::IN : InterstitialZone::WHEN::OUT;
  Debugger::Verbose("Configuration.GetZoneByCondition " + zone + ", " + WhenName(when));
  if (!zoneList) return nullptr;
  for (const InterstitialZone& z : *zoneList)
    if (z.IsStatusMatch(zone, when)) return &z;
  return nullptr;
}

std::optional<std::vector<Order>> Configuration::GetOrdersByFilter(AdType typeFilter,
                                                                   const std::optional<std::string>& networkFilter) const {
  std::vector<Order> found;
  for (const Order& o : order)
    if (o.adType == typeFilter && (!networkFilter || o.adNetwork == *networkFilter)) found.push_back(o);
  if (found.empty()) return std::nullopt;
  return found;
}

std::string Configuration::Validate() const {
  if (!zoneList) return "Error: zoneList is null";
  const std::string lowered = Lower(mediation);
  for (const Order& o : order) {
    if (o.adType != AdType::NONE && o.adNetwork != lowered)
      return std::string("Error: Order AdType:") + AdTypeName(o.adType) + ", Network:" + o.adNetwork + ", Mediation:" +
             lowered + " order's network must be equal to mediation!";
  }
  return "success";
}

bool Configuration::GetVersionChanged() {
  return engine::Prefs::GetString("CurrentVersion", "1.0.0") != platform::NativeInterface::GetBundleVersion();
}

}  // namespace Tollary::Promotion
