#pragma once
// What the analytics-and-messaging SDK stand-in takes and gives.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sdk::messaging {

// Whether the services the SDK needs are usable on the device after its check-and-fix.
enum class DependencyStatus { Available, UpdateRequired, Missing, Disabled, Other };

const char* DependencyStatusName(DependencyStatus status);

// How the dependency check ends: with a status, or faulted (an invalid-operation fault
// is told apart, as callers treat it differently).
struct DependencyCheckResult {
  bool faulted = false;
  bool invalidOperation = false;
  std::string error;
  DependencyStatus status = DependencyStatus::Available;

  static DependencyCheckResult Status(DependencyStatus s) { return {false, false, {}, s}; }
  static DependencyCheckResult Fault(std::string message) {
    return {true, false, std::move(message), DependencyStatus::Other};
  }
  static DependencyCheckResult InvalidOperation(std::string message) {
    return {true, true, std::move(message), DependencyStatus::Other};
  }
};

// How a token fetch ends: the token text (possibly empty), or an error.
struct TokenResult {
  std::optional<std::string> error;
  std::string token;

  static TokenResult Token(std::string token) { return {std::nullopt, std::move(token)}; }
  static TokenResult Error(std::string message) { return {std::move(message), {}}; }
};

struct Notification {
  std::string title;
  std::string body;
};

// One push message: an optional data map and an optional notification part.
struct Message {
  std::optional<std::map<std::string, std::string>> data;
  std::optional<Notification> notification;
};

// One parameter of an analytics event: a text, a whole number or a floating-point number.
struct Parameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  bool isText() const { return std::holds_alternative<std::string>(value); }
  bool isNumber() const { return !isText(); }
  // The value as the record file writes it: texts quoted, numbers plain.
  std::string Text() const;
};

// An analytics event as the SDK received it.
struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;

  // The parameter of that name, if the event has one.
  const Parameter* Find(const std::string& parameterName) const;
};

}  // namespace sdk::messaging
