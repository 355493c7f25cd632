#pragma once
// Every app of the maker answers to the scheme "<last part of its bundle id>-tledu".
#include <string>

namespace platform {

class DeepLinkConstant {
 public:
  static constexpr const char* kSchemeSuffix = "-tledu";

  // appname + "-tledu://".
  static std::string GetAppUrl(const std::string& appname);
  // This app's: the last "."-separated part of the application id + "-tledu://"; worked
  // out on first use in each App and kept.
  static std::string CurrentAppUrl();
  // CurrentAppUrl without its "://": the scheme a launch link must carry.
  static std::string CurrentAppScheme();
};

}  // namespace platform
