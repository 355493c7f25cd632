#include "src/analytics/actionevent/LifetimeActionEvent.h"

namespace analytics {

LifetimeActionEvent::LifetimeActionEvent(std::string key, CallResponsibility responsibility,
                                         std::vector<int> allowedPostfixes, bool fit,
                                         std::optional<std::string> description)
    : key_(std::move(key)), responsibility_(responsibility), allowedPostfixes_(std::move(allowedPostfixes)), fit_(fit) {
  description_ = std::move(description);
}

std::vector<int> LifetimeActionEvent::Steps(int first, int step, int last) {
  std::vector<int> out;
  for (int v = first; v <= last; v += step) out.push_back(v);
  return out;
}

}  // namespace analytics
