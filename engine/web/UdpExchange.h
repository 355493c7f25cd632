#pragma once
// One datagram out, one datagram back, over IPv4 UDP, with a receive time-out: the shape
// of an SNTP query. The name look-up and the exchange run on a worker thread; the task
// completes on the main loop.
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace engine::web {

struct UdpExchangeResult {
  bool ok = false;
  std::string error;  // set when !ok: "Receive timed out", a look-up or socket failure
  std::string reply;  // the datagram received
};

// Blocking; the worker's body. `host` is a name (its first IPv4 address is used) or a
// dotted address.
UdpExchangeResult UdpExchangeNow(const std::string& host, int port, const std::string& request,
                                 double receiveTimeoutSeconds);
Task<UdpExchangeResult> UdpExchange(std::string host, int port, std::string request, double receiveTimeoutSeconds,
                                    CancellationToken token = {});

}  // namespace engine::web
