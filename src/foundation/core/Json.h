#pragma once
// The JSON value tree of the facade (members keep their insertion order) and the
// helpers that give records the facade's conventions: floats by their shortest text,
// enumerations by name, dates as ISO texts, and a tolerant member reader.
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace foundation {

using Json = nlohmann::ordered_json;

class JsonSerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A float becomes the double that its own shortest text reads as, so 0.1f is written
// as 0.1 rather than as the float's exact binary value.
inline Json JsonValueOf(float value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  if (value != value) d = value;  // NaN stays NaN (written as null)
  return Json(d);
}
template <class T>
Json JsonValueOf(const T& value) {
  return Json(value);
}
// Lists and maps carry the same rule down to their float items.
template <class T>
Json JsonValueOf(const std::vector<T>& values) {
  Json out = Json::array();
  for (const auto& v : values) out.push_back(JsonValueOf(v));
  return out;
}
template <class T>
Json JsonValueOf(const std::map<std::string, T>& values) {
  Json out = Json::object();
  for (const auto& [k, v] : values) out[k] = JsonValueOf(v);
  return out;
}

// Calendar parts of a date-time text "yyyy-MM-ddTHH:mm:ss", with "Z" for universal time.
struct JsonDateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool universal = false;

  std::string Format() const;
  // nullopt for a text that is not in that form (an optional fraction is skipped).
  static std::optional<JsonDateTime> Parse(const std::string& text);
};

// The text of a flags value: a single member's name, else the set members' names
// joined with ", " in the order given; the decimal value when the members do not
// cover it.
std::string FlagsEnumText(uint64_t value, const std::vector<std::pair<uint64_t, std::string>>& members);

namespace detail {
template <class T>
bool ReadIntegerText(const std::string& text, T& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}
}  // namespace detail

// Reads one member into `out`: a missing member leaves it alone; null gives its zero
// value; an integer written as a quoted text (too large for a double) reads back.
template <class T>
void JsonReadMember(const Json& object, const char* name, T& out) {
  if (!object.is_object()) return;
  auto it = object.find(name);
  if (it == object.end()) return;
  if (it->is_null()) {
    out = T{};
    return;
  }
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (it->is_string()) {
      T parsed{};
      if (!detail::ReadIntegerText(it->template get<std::string>(), parsed))
        throw JsonSerializationException(std::string("Could not convert string to integer for member ") + name);
      out = parsed;
      return;
    }
  }
  out = it->template get<T>();
}

}  // namespace foundation

#define NF_JSON_TO(member) nlohmann_json_j[#member] = ::foundation::JsonValueOf(nlohmann_json_t.member);
#define NF_JSON_FROM(member) ::foundation::JsonReadMember(nlohmann_json_j, #member, nlohmann_json_t.member);

// Declares to_json/from_json of a plain record over the facade's value tree, members
// in the given order. Use it in the record's namespace.
#define NF_JSON_RECORD(Type, ...)                                                              \
  inline void to_json(::foundation::Json& nlohmann_json_j, const Type& nlohmann_json_t) {      \
    nlohmann_json_j = ::foundation::Json::object();                                            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NF_JSON_TO, __VA_ARGS__))                         \
  }                                                                                            \
  inline void from_json(const ::foundation::Json& nlohmann_json_j, Type& nlohmann_json_t) {    \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NF_JSON_FROM, __VA_ARGS__))                       \
  }
