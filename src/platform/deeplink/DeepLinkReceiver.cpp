#include "src/platform/deeplink/DeepLinkReceiver.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/web/Uri.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/deeplink/DeepLinkConstant.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

bool DeepLinkReceiver::CallIfActivated(const OnDeepLink& onDeepLink) {
  const std::string url = engine::Application::absoluteURL();
  if (url.empty()) return false;
  // The whole scheme must match: a prefix test would let "<app>-tledu2://" through.
  // A refused link says why at the default level; its query stays out of the line, since
  // whoever made the link chose what it carries.
  auto uri = engine::web::Uri::Parse(url);
  if (!uri) {
    Debugger::Warning("DeepLinkReceiver: the launch link is refused: it is not a well-formed link");
    return false;
  }
  const std::string ours = Lower(DeepLinkConstant::CurrentAppScheme());
  if (uri->scheme != ours) {
    Debugger::Warning("DeepLinkReceiver: the launch link is refused: its scheme \"" + uri->scheme +
                      "\" is another app's (this app's is \"" + ours + "\")");
    return false;
  }

  QueryMap query;
  for (auto& [name, value] : engine::web::ParseQuery(uri->query)) {
    if (name.empty()) {
      Debugger::Warning("DeepLinkReceiver: a query part without a name is skipped");
      continue;
    }
    if (!query.emplace(name, value).second)
      Debugger::Warning("DeepLinkReceiver: the query names " + name + " more than once; the first value stands");
  }
  Debugger::Verbose("DeepLinkReceiver.OnDeepLinkActivated passed " + url);
  if (onDeepLink) onDeepLink(uri->host, query);
  return true;
}

}  // namespace platform
