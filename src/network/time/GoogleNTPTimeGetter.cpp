#include "src/network/time/GoogleNTPTimeGetter.h"

#include <algorithm>
#include <cstring>

#include "engine/web/UdpExchange.h"
#include "src/network/time/TimeEndpoints.h"

namespace SvcModule::TimeUtility {

using foundation::DateTime;

uint32_t GoogleNTPTimeGetter::SwapEndianness(uint64_t x) {
  return static_cast<uint32_t>(((x & 0x000000ff) << 24) | ((x & 0x0000ff00) << 8) | ((x & 0x00ff0000) >> 8) |
                               ((x & 0xff000000) >> 24));
}

std::pair<bool, DateTime> GoogleNTPTimeGetter::ParseNetworkTime(const std::string& buffer) {
  auto read32 = [&buffer](size_t at) {  // big-endian on the wire
    uint64_t value = 0;
    for (size_t i = 0; i < 4 && at + i < buffer.size(); ++i)
      value = (value << 8) | static_cast<unsigned char>(buffer[at + i]);
    return value;
  };
  const uint64_t intPart = read32(40);
  const uint64_t fractPart = read32(44);
  const uint64_t milliseconds = intPart * 1000 + ((fractPart * 1000) >> 32);
  const DateTime ntpEpoch(1900, 1, 1, 0, 0, 0, foundation::DateTimeKind::Utc);
  const DateTime time = ntpEpoch.AddTicks(static_cast<int64_t>(milliseconds) * foundation::TimeSpan::TicksPerMillisecond);
  if (time == ntpEpoch) return {false, DateTime::UtcNow()};
  return {true, time};
}

engine::Task<TimeResult> GoogleNTPTimeGetter::GetTime() {
  std::string buffer(48, '\0');
  buffer[0] = 0x1B;  // leap indicator 0, version 3, mode 3: a client
  const std::string host = TimeEndpoints::SntpHost();
  const int port = TimeEndpoints::SntpPort();
  TimeResult result;
  try {
    engine::Task<engine::web::UdpExchangeResult> exchange =
        engine::web::UdpExchange(host, port, buffer, ReceiveTimeoutSeconds);
    const engine::web::UdpExchangeResult answer = co_await exchange;
    if (answer.ok) {
      // The reply lands in the request's buffer, as a socket receive would put it there.
      std::memcpy(buffer.data(), answer.reply.data(), std::min(answer.reply.size(), buffer.size()));
      const auto [ok, time] = ParseNetworkTime(buffer);
      result = TimeResult{ok, time, 0};
    }
  } catch (const engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception&) {
    result = TimeResult{};
  }
  co_return result;
}

}  // namespace SvcModule::TimeUtility
