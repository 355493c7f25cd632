#pragma once
// Reads the link the app was launched with and, when it carries this app's scheme,
// hands its host and query to one listener.
#include <functional>
#include <map>
#include <string>

namespace platform {

class DeepLinkReceiver {
 public:
  using QueryMap = std::map<std::string, std::string>;
  using OnDeepLink = std::function<void(const std::string& host, const QueryMap& query)>;

  // True, after calling `onDeepLink` (when given), for a launch link whose scheme is
  // exactly this app's; false, calling nothing, for no link or any other link. Query
  // parts without a name are skipped and a repeated name keeps its first value.
  static bool CallIfActivated(const OnDeepLink& onDeepLink);
};

}  // namespace platform
