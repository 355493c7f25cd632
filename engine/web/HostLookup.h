#pragma once
// The system's name look-up, run on a worker thread; the task completes on the main loop.
#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace engine::web {

struct HostLookupResult {
  bool ok = false;
  std::string error;                   // set when !ok
  std::vector<std::string> addresses;  // numeric texts, IPv4 and IPv6, in the answer's order
  // The first IPv4 address of the answer, or "".
  std::string FirstIPv4() const;
};

// Blocking; the worker's body. A numeric address answers itself.
HostLookupResult LookUpHostNow(const std::string& host);
Task<HostLookupResult> LookUpHost(std::string host, CancellationToken token = {});

}  // namespace engine::web
