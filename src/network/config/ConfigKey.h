#pragma once
// The keys of the backend services that read their settings from the backend configuration.
namespace SvcBQConfig {

struct ConfigKey {
  static constexpr const char* Vantor = "vantor";        // login
  static constexpr const char* Mirrowen = "mirrowen";    // cloud data sync
  static constexpr const char* Bellhaven = "bellhaven";  // gift inbox
};

}  // namespace SvcBQConfig
