#include "peer/services/TimeService.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "peer/core/Routes.h"

namespace peer {

void TimeService::UseSystemClock() {
  std::lock_guard l(m_);
  mode_ = Mode::System;
}

void TimeService::UseFixedClock(int64_t unixMs) {
  std::lock_guard l(m_);
  mode_ = Mode::Fixed;
  baseMs_ = unixMs;
}

void TimeService::UseRunningClock(int64_t unixMs) {
  std::lock_guard l(m_);
  mode_ = Mode::Running;
  baseMs_ = unixMs;
  runningSince_ = std::chrono::steady_clock::now();
}

int64_t TimeService::NowMs() const {
  std::lock_guard l(m_);
  switch (mode_) {
    case Mode::Fixed: return baseMs_;
    case Mode::Running:
      return baseMs_ + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - runningSince_).count();
    case Mode::System: break;
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void TimeService::SetDiffMs(std::optional<int64_t> diffMs) {
  std::lock_guard l(m_);
  diffMs_ = diffMs;
}

void TimeService::SetBodyOverride(std::optional<std::string> body) {
  std::lock_guard l(m_);
  bodyOverride_ = std::move(body);
}

void TimeService::DropUdpReplies(int count) {
  std::lock_guard l(m_);
  dropUdp_ = count;
}

std::string TimeService::Digits(int64_t unixMs) {
  int64_t seconds = unixMs >= 0 ? unixMs / 1000 : (unixMs - 999) / 1000;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

std::string TimeService::SntpReply(const std::string& request, int64_t unixMs) {
  std::string reply(48, '\0');
  reply[0] = 0x1C;  // no leap warning, version 3, server
  reply[1] = 1;     // stratum: a primary clock
  reply[2] = 6;     // poll interval
  reply[3] = static_cast<char>(0xEC);  // precision
  std::memcpy(&reply[12], "LOCL", 4);
  // Seconds since 1900 and the fraction, big-endian. A time before 1900 wraps, as NTP's
  // own era arithmetic does.
  const int64_t ms = unixMs + static_cast<int64_t>(kNtpEpochOffsetSeconds) * 1000;
  const uint64_t seconds = static_cast<uint64_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  const uint64_t fraction = (static_cast<uint64_t>(ms - static_cast<int64_t>(seconds) * 1000) << 32) / 1000;
  auto put32 = [&reply](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) reply[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  for (size_t at : {16u, 32u, 40u}) {  // reference, receive, transmit
    put32(at, static_cast<uint32_t>(seconds));
    put32(at + 4, static_cast<uint32_t>(fraction));
  }
  std::memcpy(&reply[24], request.data() + 40, 8);  // originate: the client's transmit time
  return reply;
}

void TimeService::AddRoutes(Routes& routes) {
  routes.Get(kTextPath, [this](Call& call) {
    std::optional<std::string> body;
    {
      std::lock_guard l(m_);
      body = bodyOverride_;
    }
    call.Text(200, body ? *body : Digits(NowMs()));
  });
  routes.Get(kJsonPath, [this](Call& call) { AnswerJson(call); });
  routes.Get(kFunctionPath, [this](Call& call) {
    if (!call.request.Param("dbUrl") || !call.request.Param("bundleId")) {
      call.Text(400, "dbUrl and bundleId are required");
      return;
    }
    AnswerJson(call);
  });
}

void TimeService::AnswerJson(Call& call) {
  std::optional<std::string> body;
  std::optional<int64_t> diff;
  {
    std::lock_guard l(m_);
    body = bodyOverride_;
    diff = diffMs_;
  }
  if (body) {
    call.Text(200, *body, "application/json");
    return;
  }
  nlohmann::ordered_json out;
  out["now"] = NowMs();
  if (diff) out["diff"] = *diff;
  call.Json(200, out);
}

bool TimeService::OnDatagram(const std::string& datagram, std::string& reply) {
  if (datagram.size() != 48 || static_cast<unsigned char>(datagram[0]) != 0x1B) return false;
  LogDatagram(datagram);
  {
    std::lock_guard l(m_);
    if (dropUdp_ != 0) {
      if (dropUdp_ > 0) --dropUdp_;
      reply.clear();
      return true;
    }
  }
  reply = SntpReply(datagram, NowMs());
  return true;
}

void TimeService::Seed(const nlohmann::json& part) {
  if (part.contains("fixedMs")) UseFixedClock(part["fixedMs"].get<int64_t>());
  else if (part.contains("runningFromMs")) UseRunningClock(part["runningFromMs"].get<int64_t>());
  if (part.contains("diffMs")) {
    if (part["diffMs"].is_null()) SetDiffMs(std::nullopt);
    else SetDiffMs(part["diffMs"].get<int64_t>());
  }
}

}  // namespace peer
