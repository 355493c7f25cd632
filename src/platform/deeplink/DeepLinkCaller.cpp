#include "src/platform/deeplink/DeepLinkCaller.h"

#include "engine/app/Application.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/deeplink/DeepLinkConstant.h"

namespace platform {

std::string DeepLinkCaller::AppLink(const std::string& appname, const engine::web::QueryPairs& args) {
  std::string link = DeepLinkConstant::GetAppUrl(appname);
  const std::string query = engine::web::BuildQuery(args);
  if (!query.empty()) link += "?" + query;
  return link;
}

void DeepLinkCaller::OpenApp(const std::string& appname, const engine::web::QueryPairs& args) {
  const std::string link = AppLink(appname, args);
  SvcPlatform::Diagnostics::Debugger::Verbose("DeepLinkCaller.OpenApp " + link);
  engine::Application::OpenURL(link);
}

}  // namespace platform
