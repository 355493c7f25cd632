#include "src/foundation/settings/RecordValue.h"

#include "src/foundation/datetime/DateTimeExtension.h"

namespace SvcModule::Recorder {

using foundation::Json;

Json RecordValueToJson(const RecordValue& v) {
  switch (KindOf(v)) {
    case RecordKind::Absent: return nullptr;
    case RecordKind::Int: return std::get<int32_t>(v);
    case RecordKind::Bool: return std::get<bool>(v);
    case RecordKind::Float: return foundation::JsonValueOf(std::get<float>(v));
    case RecordKind::String: return std::get<std::string>(v);
    case RecordKind::Date: return Utility::DateTimeExtension::ToExactString(std::get<foundation::DateTime>(v));
    case RecordKind::Long: return std::get<int64_t>(v);
    case RecordKind::Double: return std::get<double>(v);
    case RecordKind::Json: return std::get<Json>(v);
  }
  return nullptr;
}

RecordValue RecordValueFromJson(const Json& j) {
  if (j.is_null()) return std::monostate();
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(u);
    return static_cast<double>(u);
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  return RecordValue(std::in_place_type<Json>, j);
}

}  // namespace SvcModule::Recorder
