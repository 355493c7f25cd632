#pragma once
// The backend's store-update service: GET <root>/api/storeupdate/<app name> answers a
// JSON array of {"version", "versionCode", "priority", "message"}. The production and
// test roots are settings ("StoreUpdateApiRoot", "StoreUpdateTestRoot"; the test root
// when "UseStoreUpdateTestServer" is on). A non-empty list, once received, is kept for
// the rest of the run.
#include <string>
#include <vector>

#include "src/platform/storeupdate/IVersionSuggestionsGetter.h"

namespace SvcModule::StoreUpdateSvcServer {

class SvcServerVersionSuggestionsGetter : public StoreUpdateBase::IVersionSuggestionsGetter {
 public:
  static constexpr const char* UseTestServerKey = "UseStoreUpdateTestServer";
  static constexpr const char* ApiRootKey = "StoreUpdateApiRoot";
  static constexpr const char* TestRootKey = "StoreUpdateTestRoot";
  static constexpr const char* ApiPath = "/api/storeupdate/";

  // Each root followed by ApiPath.
  static std::string ApiUrl();
  static std::string TestServerUrl();

  engine::Task<std::vector<StoreUpdateBase::VersionSuggestion>> Get(engine::CancellationToken cancellation) override;

  // Throws foundation::JsonSerializationException (or a JSON type error) for a body that
  // is not such an array.
  static std::vector<StoreUpdateBase::VersionSuggestion> Parse(const std::string& body);

  std::vector<StoreUpdateBase::VersionSuggestion> cache;
};

}  // namespace SvcModule::StoreUpdateSvcServer
