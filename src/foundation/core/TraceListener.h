#pragma once
#include <map>
#include <string>

namespace SvcPlatform::Diagnostics {

// Receives the start-up parameters ("app_id", "app_ver", "device_model", "store_type")
// for a trace back end; there is none in this build, so it keeps nothing.
class TraceListener {
 public:
  static void Init(const std::map<std::string, std::string>& parameters) { (void)parameters; }
};

}  // namespace SvcPlatform::Diagnostics
