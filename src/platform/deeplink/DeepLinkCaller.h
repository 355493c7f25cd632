#pragma once
// Opens another app of the maker through its link scheme.
#include <string>

#include "engine/web/Uri.h"

namespace platform {

class DeepLinkCaller {
 public:
  // Opens "<appname>-tledu://?k=v&..." with every key and value escaped, in the given
  // order; the receiving app reads an empty host and these pairs back.
  static void OpenApp(const std::string& appname, const engine::web::QueryPairs& args);
  // The link OpenApp opens.
  static std::string AppLink(const std::string& appname, const engine::web::QueryPairs& args);
};

}  // namespace platform
