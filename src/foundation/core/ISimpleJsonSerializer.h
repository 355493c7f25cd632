#pragma once
#include <string>

#include "src/foundation/core/Json.h"

namespace foundation {

// A JSON back end of the facade: text from a value tree and a value tree from text.
class ISimpleJsonSerializer {
 public:
  virtual ~ISimpleJsonSerializer() = default;
  virtual std::string Serialize(const Json& o) = 0;
  virtual Json Deserialize(const std::string& jsonString) = 0;
};

}  // namespace foundation
