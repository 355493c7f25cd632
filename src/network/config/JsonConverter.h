#pragma once
// This module's JSON facade. A record type reads from JSON by member name through its
// from_json (see NF_JSON_RECORD in the foundation's JSON facade).
#include <string>

#include "src/foundation/core/Json.h"

namespace SvcBQConfig {

class JsonConverter {
 public:
  template <class T>
  static std::string Serialize(const T& o) {
    return foundation::Json(o).dump();
  }
  template <class T>
  static std::string SerializePretty(const T& o) {
    return foundation::Json(o).dump(2);
  }
  // Throws on malformed text and on a value that does not fit T.
  template <class T>
  static T Deserialize(const std::string& jsonString) {
    return foundation::Json::parse(jsonString).template get<T>();
  }
};

}  // namespace SvcBQConfig
