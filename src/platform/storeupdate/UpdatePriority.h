#pragma once
#include <cstdint>
#include <string>

namespace SvcModule::StoreUpdateBase {

enum class UpdatePriority : int32_t {
  NearlyNoNeed = 0,
  Minor = 1,
  Flexible = 2,
  Recommended = 3,
  StronglyRecommended = 4,
  MustImmediately = 5,
};

// The member's name, or the number for a value that has none (such as 6).
std::string UpdatePriorityName(int32_t value);
inline std::string UpdatePriorityName(UpdatePriority value) { return UpdatePriorityName(static_cast<int32_t>(value)); }

}  // namespace SvcModule::StoreUpdateBase
