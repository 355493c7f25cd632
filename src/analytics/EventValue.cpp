#include "src/analytics/EventValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace analytics {
namespace {

// `digits` is the mantissa without its point, `exponent` the power of ten of its first
// digit. Plain notation is used while the exponent lies in [-4, maxPlain).
std::string Lay(bool negative, const std::string& digits, int exponent, int maxPlain) {
  std::string out = negative ? "-" : "";
  if (exponent > -5 && exponent < maxPlain) {
    if (exponent < 0) {
      out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 2) e = "0" + e;
  return out + "E" + (exponent < 0 ? "-" : "+") + e;
}

template <class F>
std::string Format(F number, int maxPlain) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (number == 0) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::scientific);
  std::string text(buf, res.ptr);
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return Lay(negative, digits, exponent, maxPlain);
}

}  // namespace

std::string InvariantNumberText(double number) { return Format(number, 15); }
std::string InvariantNumberText(float number) { return Format(number, 7); }

std::string EventValue::ToInvariantString() const {
  struct Visit {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(double d) const { return InvariantNumberText(d); }
    std::string operator()(float f) const { return InvariantNumberText(f); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
  };
  return std::visit(Visit{}, v_);
}

foundation::Json EventValue::ToJson() const {
  struct Visit {
    foundation::Json operator()(std::monostate) const { return nullptr; }
    foundation::Json operator()(const std::string& s) const { return s; }
    foundation::Json operator()(double d) const { return d; }
    foundation::Json operator()(float f) const { return foundation::JsonValueOf(f); }
    foundation::Json operator()(int64_t i) const { return i; }
    foundation::Json operator()(bool b) const { return b; }
  };
  return std::visit(Visit{}, v_);
}

EventValue EventValue::FromJson(const foundation::Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return json.get<std::string>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  return json.dump();
}

}  // namespace analytics
