#pragma once
// The one JSON entry point of the services and the typed stored settings. A record
// reaches it through its to_json/from_json over foundation::Json (see NF_JSON_RECORD).
// Writer and reader errors reach the caller unchanged.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/foundation/core/ISimpleJsonSerializer.h"

namespace foundation {

class SimpleJsonConverter {
 public:
  using Factory = std::function<std::shared_ptr<ISimpleJsonSerializer>()>;

  // The installed back end; when none is, the first registered one that can be made
  // is installed. None at all: std::runtime_error "Serializer Not Initialized".
  static std::shared_ptr<ISimpleJsonSerializer> Serializer();
  static void SetSerializer(std::shared_ptr<ISimpleJsonSerializer> serializer);

  template <class T>
  static std::string Serialize(const T& o) {
    return Serializer()->Serialize(Json(o));
  }
  template <class T>
  static T Deserialize(const std::string& jsonString) {
    return Serializer()->Deserialize(jsonString).template get<T>();
  }

  // The implementations in registration order (TabbedJsonSerializer, then
  // CompactJsonSerializer); a factory that gives nothing cannot be made.
  static std::vector<Factory>& Registrations();

  // Registers both back ends' start-up hooks before the first scene; returns their ids.
  static std::vector<int> RegisterStartup();
};

}  // namespace foundation
