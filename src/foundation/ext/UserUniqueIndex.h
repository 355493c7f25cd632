#pragma once
// A stable bucket number per player, from the vendor id.
#include <array>
#include <cstdint>
#include <string>

namespace SvcModule::Utility {

class UserUniqueIndex {
 public:
  // In 0 to max - 1, the same on every call for the same device. A max of 0 or less has
  // no buckets: logged, and 0.
  static int32_t GetUniqueIndex(int32_t max);
  // The same rule for a given vendor id.
  static int32_t IndexOf(const std::string& vid, int32_t max);

  static void ResetForTesting();
};

}  // namespace SvcModule::Utility
