#pragma once
// Where the time sources are, from the app configuration ("svcmodule.configuration"),
// so a deployment or a test can point them elsewhere:
//   TimeApiScheme / TimeApiHost / TimeApiPort            the backend's text time endpoint
//   TimeJsonUrl                                           the JSON time endpoint
//   TimeFunctionScheme / TimeFunctionHost / TimeFunctionPort   the cloud-function base
//   SntpHost / SntpPort                                   the SNTP server
#include <string>

namespace SvcModule::TimeUtility {

class TimeEndpoints {
 public:
  static constexpr const char* TimeApiPath = "/api/time.php";
  static constexpr const char* FunctionPath = "/getTime";

  // scheme://host[:port]/api/time.php (the port left out when it is the scheme's own).
  static std::string TimeApiUrl();
  static std::string JsonTimeUrl();
  // scheme://host[:port], without a path.
  static std::string FunctionBase();
  static std::string SntpHost();
  static int SntpPort();

  // scheme://host[:port], the port left out for http 80 and https 443.
  static std::string Origin(const std::string& scheme, const std::string& host, int port);
};

}  // namespace SvcModule::TimeUtility
