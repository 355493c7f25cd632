#pragma once
// The ad network's data-processing setting, which it reads when it next serves.
#include <string>
#include <vector>

namespace platform {

class AdSettings {
 public:
  static void SetDataProcessingOptions(const std::vector<std::string>& options);
  static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
};

}  // namespace platform
