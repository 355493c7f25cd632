#pragma once
// The second back end: compact JSON with the underlying library's own conventions.
// Registered after TabbedJsonSerializer, so it never serves unless installed by hand.
#include "src/foundation/core/ISimpleJsonSerializer.h"
#include "src/foundation/core/JsonReader.h"

namespace foundation {

class CompactJsonSerializer final : public ISimpleJsonSerializer {
 public:
  std::string Serialize(const Json& o) override { return o.dump(); }
  Json Deserialize(const std::string& jsonString) override { return JsonReader::Parse(jsonString); }

  static void Initialize();
};

}  // namespace foundation
