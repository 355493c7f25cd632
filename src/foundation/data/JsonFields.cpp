#include "src/foundation/data/JsonFields.h"

#include <cmath>
#include <limits>

#include "src/foundation/core/JsonReader.h"

namespace foundation {
namespace {

bool ToInt32(const Json& v, int32_t& out) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) {
      const auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
      out = static_cast<int32_t>(u);
      return true;
    }
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
  }
  if (v.is_number_float()) {
    // Whole numbers written as 3.0 are accepted; fractions are not.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max())
      return false;
    out = static_cast<int32_t>(d);
    return true;
  }
  return false;
}

}  // namespace

void JsonFields::RequireObject(const Json& j) {
  if (!j.is_object()) throw FieldError("", "expected an object");
}

void JsonFields::Read(const Json& j, const char* name, int32_t& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (!ToInt32(*it, out)) throw FieldError(name, "expected a 32-bit integer, got " + JsonReader::Preview(*it));
}

void JsonFields::Read(const Json& j, const char* name, bool& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (!it->is_boolean()) throw FieldError(name, "expected true or false, got " + JsonReader::Preview(*it));
  out = it->get<bool>();
}

void JsonFields::Read(const Json& j, const char* name, float& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  const double d = it->is_number() ? it->get<double>() : 0;
  if (!it->is_number() || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    throw FieldError(name, "expected a number, got " + JsonReader::Preview(*it));
  out = static_cast<float>(d);
}

void JsonFields::Read(const Json& j, const char* name, std::optional<std::string>& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  if (!it->is_string()) throw FieldError(name, "expected a string, got " + JsonReader::Preview(*it));
  out = it->get<std::string>();
}

void JsonFields::Read(const Json& j, const char* name, std::optional<std::vector<int32_t>>& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  if (!it->is_array()) throw FieldError(name, "expected an array of integers");
  std::vector<int32_t> values;
  values.reserve(it->size());
  for (size_t i = 0; i < it->size(); ++i) {
    int32_t v = 0;
    if (!ToInt32((*it)[i], v))
      throw FieldError(std::string(name) + "[" + std::to_string(i) + "]",
                       "expected a 32-bit integer, got " + JsonReader::Preview((*it)[i]));
    values.push_back(v);
  }
  out = std::move(values);
}

}  // namespace foundation
