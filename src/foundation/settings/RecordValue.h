#pragma once
// A recorder value of any of the types it knows how to store, and the conversions
// between it and the caller's types.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "src/foundation/core/Json.h"
#include "src/foundation/core/TypeNames.h"
#include "src/foundation/datetime/DateTime.h"

namespace SvcModule::Recorder {

// monostate is the absent value; Json carries everything without a row of its own.
using RecordValue = std::variant<std::monostate, int32_t, bool, float, std::string, foundation::DateTime, int64_t,
                                 double, foundation::Json>;

enum class RecordKind { Absent = 0, Int = 1, Bool = 2, Float = 3, String = 4, Date = 5, Long = 6, Double = 7, Json = 8 };

inline RecordKind KindOf(const RecordValue& v) { return static_cast<RecordKind>(v.index()); }

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
std::string RecordTypeName() {
  if constexpr (std::is_same_v<T, int32_t>) return "Int32";
  else if constexpr (std::is_same_v<T, bool>) return "Boolean";
  else if constexpr (std::is_same_v<T, float>) return "Single";
  else if constexpr (std::is_same_v<T, std::string>) return "String";
  else if constexpr (std::is_same_v<T, foundation::DateTime>) return "DateTime";
  else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
  else if constexpr (std::is_same_v<T, double>) return "Double";
  else if constexpr (std::is_same_v<T, RecordValue>) return "Object";
  else return foundation::FullTypeName<T>();
}

// A value of any of the plain types, or JSON (null for an absent optional). Throws the
// JSON library's error for a value it cannot write.
template <class T>
RecordValue ToRecordValue(const T& v) {
  if constexpr (std::is_same_v<T, RecordValue>) return v;
  else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                     std::is_same_v<T, std::string> || std::is_same_v<T, foundation::DateTime> ||
                     std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
    return RecordValue(std::in_place_type<T>, v);
  else if constexpr (std::is_same_v<T, foundation::Json>) return RecordValue(std::in_place_type<foundation::Json>, v);
  else if constexpr (IsOptional<T>::value)
    return RecordValue(std::in_place_type<foundation::Json>, v ? foundation::Json(*v) : foundation::Json(nullptr));
  else return RecordValue(std::in_place_type<foundation::Json>, foundation::Json(v));
}

foundation::Json RecordValueToJson(const RecordValue& v);
// JSON values as the general object type: integers as int64, other numbers as double.
RecordValue RecordValueFromJson(const foundation::Json& j);

// The value as T; false when it is not one (the caller logs and falls back).
template <class T>
bool FromRecordValue(const RecordValue& v, T& out) {
  try {
    if constexpr (std::is_same_v<T, RecordValue>) {
      out = v;
      return true;
    } else if constexpr (std::is_same_v<T, foundation::Json>) {
      out = RecordValueToJson(v);
      return true;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, foundation::DateTime> ||
                         std::is_same_v<T, int64_t> || std::is_same_v<T, double>) {
      if (auto p = std::get_if<T>(&v)) {
        out = *p;
        return true;
      }
      return false;
    } else if constexpr (IsOptional<T>::value) {
      if (std::holds_alternative<std::monostate>(v)) {
        out.reset();
        return true;
      }
      const foundation::Json j = RecordValueToJson(v);
      if (j.is_null()) out.reset();
      else out = j.template get<typename T::value_type>();
      return true;
    } else {
      if (std::holds_alternative<std::monostate>(v)) return false;
      out = RecordValueToJson(v).template get<T>();
      return true;
    }
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace SvcModule::Recorder
