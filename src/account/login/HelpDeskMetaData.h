#pragma once
// The help desk's metadata as the login client hands it on: one hook, bound at start-up
// by the composition root to the platform's help desk; without a hook a pair goes nowhere.
#include <functional>
#include <string>

namespace account {

class HelpDeskMetaData {
 public:
  using Hook = std::function<void(const std::string& metaKey, const std::string& metaValue)>;
  static void Bind(Hook hook);
  static void SetCustomMetaData(const std::string& metaKey, const std::string& metaValue);
};

}  // namespace account
