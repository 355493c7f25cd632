#pragma once
// One value of an analytics event: nothing (null), a text, a 64-bit or 32-bit
// floating-point number, a whole number or a flag. Built implicitly from the usual C++
// values, so an event's positional values read as a plain list: {3, nullptr, 2.5}.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "src/foundation/core/Json.h"

namespace analytics {

class EventValue {
 public:
  using Storage = std::variant<std::monostate, std::string, double, float, int64_t, bool>;

  EventValue() = default;
  EventValue(std::nullptr_t) {}
  EventValue(const char* text) : v_(text ? Storage(std::string(text)) : Storage()) {}
  EventValue(std::string text) : v_(std::move(text)) {}
  EventValue(std::string_view text) : v_(std::string(text)) {}
  EventValue(double number) : v_(number) {}
  EventValue(float number) : v_(number) {}
  EventValue(bool flag) : v_(flag) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  EventValue(T number) : v_(static_cast<int64_t>(number)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  // Only a 64-bit floating-point value counts as a number parameter for the senders.
  bool IsDouble() const { return std::holds_alternative<double>(v_); }
  const std::string* Text() const { return std::get_if<std::string>(&v_); }
  const Storage& storage() const { return v_; }

  // The culture-neutral text: "" for null, "3", "2.5", "1E+20", "True".
  std::string ToInvariantString() const;
  // null, a string, a number or a boolean.
  foundation::Json ToJson() const;
  // Texts, numbers (whole ones as whole numbers), booleans and null; anything else as its
  // JSON text.
  static EventValue FromJson(const foundation::Json& json);

  bool operator==(const EventValue& o) const { return v_ == o.v_; }

 private:
  Storage v_;
};

// The shortest text that reads back as the same number, in the culture-neutral form:
// "0.1", "2.5", "1E+15", "1E-05", "NaN", "Infinity".
std::string InvariantNumberText(double number);
std::string InvariantNumberText(float number);

}  // namespace analytics
