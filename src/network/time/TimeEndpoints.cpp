#include "src/network/time/TimeEndpoints.h"

#include "src/foundation/core/Configuration.h"

namespace SvcModule::TimeUtility {
namespace {

using SvcModule::ConfigurationSystem::Configuration;

// Without settings nothing outside this machine is asked: the game plays on device time.
constexpr const char* DefaultScheme = "https";
constexpr const char* DefaultHost = "localhost";
constexpr int DefaultPort = 443;

std::string Text(const char* key, const char* fallback) { return Configuration::Get<std::string>(key, fallback); }
int Number(const char* key, int fallback) { return Configuration::Get<int32_t>(key, fallback); }

}  // namespace

std::string TimeEndpoints::Origin(const std::string& scheme, const std::string& host, int port) {
  std::string origin = scheme + "://" + host;
  const bool ownPort = (scheme == "https" && port == 443) || (scheme == "http" && port == 80);
  if (!ownPort) origin += ":" + std::to_string(port);
  return origin;
}

std::string TimeEndpoints::TimeApiUrl() {
  return Origin(Text("TimeApiScheme", DefaultScheme), Text("TimeApiHost", DefaultHost),
                Number("TimeApiPort", DefaultPort)) +
         TimeApiPath;
}

std::string TimeEndpoints::JsonTimeUrl() {
  return Text("TimeJsonUrl", "https://localhost/api/time.json");
}

std::string TimeEndpoints::FunctionBase() {
  return Origin(Text("TimeFunctionScheme", DefaultScheme), Text("TimeFunctionHost", DefaultHost),
                Number("TimeFunctionPort", DefaultPort));
}

std::string TimeEndpoints::SntpHost() { return Text("SntpHost", "time.google.com"); }

int TimeEndpoints::SntpPort() { return Number("SntpPort", 123); }

}  // namespace SvcModule::TimeUtility
