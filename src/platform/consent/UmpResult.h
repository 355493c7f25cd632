#pragma once
// One answer of the consent-service adapter: what happened and the text that goes with it.
#include <string>

namespace platform {

// The numbers are compared by the consent flow; they never change.
enum class UmpStatusType {
  NoInstance = 0,
  BeforeLoad = 1,
  UpdateError = 2,
  LoadError = 3,
  ShowError = 4,
  NotRequired = 5,
  Obtained = 6,
  ReadyToShow = 7,
  Agreed = 8,
  Rejected = 9,
};

const char* UmpStatusTypeName(UmpStatusType status);

struct UmpResult {
  UmpStatusType status = UmpStatusType::NoInstance;
  std::string message;

  bool operator==(const UmpResult&) const = default;
};

}  // namespace platform
