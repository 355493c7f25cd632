#include "src/foundation/settings/MemoryRecorder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "src/foundation/core/Debugger.h"

namespace SvcModule::Recorder {
namespace {

// Numeric conversion of a stored value, as a general converter would do it.
std::optional<double> AsNumber(const RecordValue& v) {
  switch (KindOf(v)) {
    case RecordKind::Int: return std::get<int32_t>(v);
    case RecordKind::Bool: return std::get<bool>(v) ? 1 : 0;
    case RecordKind::Float: return std::get<float>(v);
    case RecordKind::Long: return static_cast<double>(std::get<int64_t>(v));
    case RecordKind::Double: return std::get<double>(v);
    case RecordKind::String: {
      const auto& s = std::get<std::string>(v);
      double d = 0;
      auto r = std::from_chars(s.data(), s.data() + s.size(), d);
      if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return d;
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

void MemoryRecorder::DeleteKey(const std::string& key) {
  if (records.erase(key)) order.erase(std::find(order.begin(), order.end(), key));
}

void MemoryRecorder::DeleteAll() {
  records.clear();
  order.clear();
}

std::optional<RecordValue> MemoryRecorder::GetValue(const std::string& key, const RecordValue& def,
                                                    const std::string& typeName) {
  auto it = records.find(key);
  if (it == records.end()) return std::nullopt;
  const RecordValue& stored = it->second;
  if (KindOf(def) == RecordKind::Int) {
    auto n = AsNumber(stored);
    if (!n || !std::isfinite(*n) || *n < std::numeric_limits<int32_t>::min() ||
        *n > std::numeric_limits<int32_t>::max()) {
      LogInvalidGet(key, typeName, "Value was either too large or too small, or not a number, for an Int32.");
      return std::nullopt;
    }
    return RecordValue(static_cast<int32_t>(std::llround(*n)));
  }
  if (KindOf(def) == RecordKind::Float) {
    auto n = AsNumber(stored);
    if (!n) {
      LogInvalidGet(key, typeName, "Invalid cast to Single.");
      return std::nullopt;
    }
    return RecordValue(static_cast<float>(*n));
  }
  // Otherwise the stored value itself must be of the requested kind.
  if (KindOf(def) != RecordKind::Absent && KindOf(def) != RecordKind::Json && KindOf(def) != KindOf(stored)) {
    LogInvalidGet(key, typeName, "Specified cast is not valid.");
    return std::nullopt;
  }
  return stored;
}

bool MemoryRecorder::SetValue(const std::string& key, const RecordValue& value, const std::string&) {
  if (!records.count(key)) order.push_back(key);
  records[key] = value;
  return true;
}

void MemoryRecorder::LogInvalidGet(const std::string& key, const std::string&, const std::string& error) {
  SvcPlatform::Diagnostics::Debugger::Verbose("MemoryRecorder.Get: Invalid Type: " + key + ", " + error);
}

}  // namespace SvcModule::Recorder
