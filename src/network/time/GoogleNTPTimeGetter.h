#pragma once
// An SNTP exchange over UDP: one 48-byte client request, the reply's transmit timestamp.
// The exchange runs on a worker thread with a 500 ms receive time-out and is not stopped
// by Dispose: it ends on its own and its result goes to whoever still awaits it.
#include <cstdint>
#include <string>
#include <utility>

#include "src/network/time/BaseTimeGetter.h"

namespace SvcModule::TimeUtility {

class GoogleNTPTimeGetter : public BaseTimeGetter {
 public:
  static constexpr double ReceiveTimeoutSeconds = 0.5;

  engine::Task<TimeResult> GetTime() override;

  // The transmit timestamp (bytes 40..47) of a 48-byte reply as UTC; a zero timestamp
  // gives (false, the device's UTC time now).
  static std::pair<bool, foundation::DateTime> ParseNetworkTime(const std::string& buffer);
  // The byte order of the low 32 bits reversed.
  static uint32_t SwapEndianness(uint64_t x);
};

}  // namespace SvcModule::TimeUtility
