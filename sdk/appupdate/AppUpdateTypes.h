#pragma once
// What the in-app update library stand-in takes and gives.
#include <optional>
#include <string>

namespace sdk::appupdate {

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };
enum class UpdateType { Immediate, Flexible };

const char* UpdateAvailabilityName(UpdateAvailability availability);
const char* UpdateTypeName(UpdateType type);

// The stand-in's own error codes for a failed information request.
constexpr int kErrorNone = 0;
constexpr int kErrorNoStore = -1;  // no app store on this device
constexpr int kErrorInternal = -100;

struct UpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  int availableVersionCode = 0;

  // "UpdateInfo(availability: Available, availableVersionCode: 42)"
  std::string ToString() const;
};

// How an information request ends: success with the information, or an error code.
struct UpdateInfoResult {
  bool success = false;
  UpdateInfo info;
  int errorCode = kErrorNone;

  static UpdateInfoResult Success(UpdateInfo info) { return {true, info, kErrorNone}; }
  static UpdateInfoResult Failure(int errorCode) { return {false, {}, errorCode}; }
};

struct UpdateOptions {
  UpdateType type = UpdateType::Flexible;
  bool allowAssetPackDeletion = false;

  static UpdateOptions Immediate(bool allowAssetPackDeletion = false) {
    return {UpdateType::Immediate, allowAssetPackDeletion};
  }
  static UpdateOptions Flexible(bool allowAssetPackDeletion = false) {
    return {UpdateType::Flexible, allowAssetPackDeletion};
  }
};

// How a started update ends: done, or an error.
struct UpdateOutcome {
  std::optional<std::string> error;

  static UpdateOutcome Done() { return {}; }
  static UpdateOutcome Error(std::string message) { return {std::move(message)}; }
};

}  // namespace sdk::appupdate
