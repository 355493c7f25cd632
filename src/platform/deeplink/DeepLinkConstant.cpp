#include "src/platform/deeplink/DeepLinkConstant.h"

#include <optional>

#include "src/platform/PerAppState.h"
#include "src/platform/ApplicationUtil.h"

namespace platform {
namespace {
detail::PerAppState<std::optional<std::string>>& Cached() {
  static detail::PerAppState<std::optional<std::string>> cached;
  return cached;
}
}  // namespace

std::string DeepLinkConstant::GetAppUrl(const std::string& appname) { return appname + kSchemeSuffix + "://"; }

std::string DeepLinkConstant::CurrentAppUrl() {
  return Cached().Write([](std::optional<std::string>& url) {
    if (!url) url = GetAppUrl(ApplicationUtil::AppName());
    return *url;
  });
}

std::string DeepLinkConstant::CurrentAppScheme() {
  std::string url = CurrentAppUrl();
  return url.substr(0, url.size() - 3);
}

}  // namespace platform
