#pragma once
// One record of the store-update service: a version the backend suggests updating to,
// how strongly, and a message.
#include <cstdint>
#include <optional>
#include <string>

#include "src/platform/storeupdate/UpdatePriority.h"
#include "src/platform/version/SvcVersion.h"

namespace SvcModule::StoreUpdateBase {

struct VersionSuggestion {
  std::optional<std::string> version;
  int32_t versionCode = 0;
  int32_t priority = 0;  // any integer is kept; UpdatePriority() reads it clamped
  std::optional<std::string> message;

  // The version text with the code, or the code alone; a version that is no version
  // text throws as SvcVersion does.
  Utility::SvcVersion TargetVersion() const;
  // priority clamped to 0..6: above MustImmediately reads as 6, which outranks it.
  UpdatePriority GetUpdatePriority() const;
  // "(version, versionCode, priority, message)", the priority by name when it has one.
  std::string ToString() const;
};

}  // namespace SvcModule::StoreUpdateBase
