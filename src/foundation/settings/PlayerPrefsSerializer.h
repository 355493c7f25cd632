#pragma once
// Any record with a JSON form, stored under a key as its compact JSON text. (Stored
// settings are user-editable, so no generic binary object reader ever sees them.)
//
// A type without a JSON form of its own goes through the surrogate chain: the first
// surrogate that answers for the type gives the JSON stored for it. The chain starts
// empty, and such a value then cannot be stored; handleNonSerializable installs a new
// chain that ends in a handler taking every such type.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"
#include "src/foundation/core/JsonReader.h"

namespace foundation {

class SerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlayerPrefsSerializer {
 public:
  // The JSON to store for a value of `type`, or nullopt to pass it on down the chain.
  using Surrogate = std::function<std::optional<Json>(const std::type_info& type)>;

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
  // A value without a JSON form that no surrogate takes raises SerializationException.
  template <class T>
  static std::string Encode(const T& serializableObject) {
    if constexpr (HasJsonForm<T>) {
      return Json(serializableObject).dump();
    } else {
      for (const auto& surrogate : chain())
        if (auto stand = surrogate(typeid(T))) return stand->dump();
      throw SerializationException("Type '" + FullTypeName(typeid(T)) + "' is not marked as serializable.");
    }
  }
  // A text that does not decode as T is logged and gives T's default; a type without a
  // JSON form always reads as its default.
  template <class T>
  static T Decode(const std::string& serialized) {
    if constexpr (HasJsonForm<T>) {
      try {
        return JsonReader::Parse(serialized).template get<T>();
      } catch (const std::exception& e) {
        SvcPlatform::Diagnostics::Debugger::Error(
            std::string("PlayerPrefsSerializer.Decode : cannot read the stored text : ") + e.what());
      }
    }
    return T();
  }
  template <class T>
  static T Load(const std::string& prefKey) {
    if (!engine::Prefs::HasKey(prefKey)) return T();
    return Decode<T>(engine::Prefs::GetString(prefKey, ""));
  }

  // Write only: replaces the surrogate chain with a new one that ends in the handler for
  // types without a JSON form, which stores them as null (read back as the type's
  // default) and logs a warning naming the type. The value given is not looked at.
  static void handleNonSerializable(bool value);

  // The chain in the order it is asked; callers may put their own surrogates in front.
  static std::vector<Surrogate>& chain();

 private:
  template <class T>
  static constexpr bool HasJsonForm = requires(const T& v, Json& j) { j = v; };
  static std::string FullTypeName(const std::type_info& type);
};

}  // namespace foundation
