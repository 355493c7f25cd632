#pragma once
// Any record with a JSON form, stored under a key as its compact JSON text. (Stored
// settings are user-editable, so no generic binary object reader ever sees them.)
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/core/JsonReader.h"

namespace foundation {

class PlayerPrefsSerializer {
 public:
  template <class T>
  static void Save(const std::string& prefKey, const std::optional<T>& serializableObject) {
    SvcPlatform::Diagnostics::Debugger::Assert(serializableObject.has_value(),
                                               "PlayerPrefsSerializer.Save SerializableObject instance is null");
    engine::Prefs::SetString(prefKey, serializableObject ? Encode(*serializableObject) : std::string("null"));
  }
  template <class T>
  static void Save(const std::string& prefKey, const T& serializableObject) {
    Save(prefKey, std::optional<T>(serializableObject));
  }
  template <class T>
  static std::string Encode(const T& serializableObject) {
    return Json(serializableObject).dump();
  }
  // A text that does not decode as T is logged and gives T's default.
  template <class T>
  static T Decode(const std::string& serialized) {
    try {
      return JsonReader::Parse(serialized).template get<T>();
    } catch (const std::exception& e) {
      SvcPlatform::Diagnostics::Debugger::Error(std::string("PlayerPrefsSerializer.Decode : cannot read the stored text : ") +
                                                e.what());
      return T();
    }
  }
  template <class T>
  static T Load(const std::string& prefKey) {
    if (!engine::Prefs::HasKey(prefKey)) return T();
    return Decode<T>(engine::Prefs::GetString(prefKey, ""));
  }
};

}  // namespace foundation
