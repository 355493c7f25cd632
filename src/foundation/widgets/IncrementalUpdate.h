#pragma once
// Switches a feature on for a device on a day spread over a rollout period: a device
// installed before today waits 0 to days - 1 days (the same on every run), one
// installed today gets it at once.
#include <cstdint>
#include <string>

namespace foundation {

class IncrementalUpdate {
 public:
  static bool IsActive(const std::string& id, int32_t days);
  // The sum of the vendor id's bytes: itself for 0, 0 for -1, else modulo `index`.
  static int32_t GetSeedIdx(int32_t index);
  static int32_t SeedIdxOf(const std::string& vid, int32_t index);
};

}  // namespace foundation
