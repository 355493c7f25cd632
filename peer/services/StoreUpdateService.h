#pragma once
// The store-update service: GET "<root><app id>" under the production root
// "/api/storeupdate/" and the test root "/test/api/storeupdate/" gives the JSON array of
// {"version","versionCode","priority","message"} kept for that root and app id (an
// empty array for one it does not know). Tests can make it answer an error status, a
// blank body or a body that is not JSON.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peer/core/Service.h"

namespace peer {

struct StoreSuggestion {
  std::optional<std::string> version;  // none: the member is left out
  int32_t versionCode = 0;
  int32_t priority = 0;
  std::optional<std::string> message;
};

class StoreUpdateService : public Service {
 public:
  enum class Root { Production, Test };
  enum class Body { List, Blank, Malformed };
  static constexpr const char* kProductionRoot = "/api/storeupdate/";
  static constexpr const char* kTestRoot = "/test/api/storeupdate/";

  StoreUpdateService() : Service("storeupdate") {}

  void SetSuggestions(Root root, const std::string& appId, const std::vector<StoreSuggestion>& list);
  // Every answer gets this status (none: 200).
  void SetErrorStatus(std::optional<int> status);
  void SetBody(Body body);
  std::string ListJson(Root root, const std::string& appId);

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"production": {"<app id>": [suggestion...]}, "test": {...}}
  void Seed(const nlohmann::json& part) override;

 private:
  std::mutex m_;
  std::optional<int> errorStatus_;
  Body body_ = Body::List;
};

}  // namespace peer
