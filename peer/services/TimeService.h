#pragma once
// The backend's clock: the 14-digit UTC text of "/api/time.php" (HEAD answers too), the
// JSON form {"now": ms since 1970, "diff": ms} of "/api/time.json" and of the cloud
// function "/getTime?dbUrl=...&bundleId=...[&dbName=...]", and SNTP on the peer's UDP
// socket. Its clock is the system's unless a test fixes it or starts it running from a
// chosen time. Any thread.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "peer/core/Service.h"

namespace peer {

class Call;

class TimeService : public Service {
 public:
  static constexpr const char* kTextPath = "/api/time.php";
  static constexpr const char* kJsonPath = "/api/time.json";
  static constexpr const char* kFunctionPath = "/getTime";
  static constexpr uint64_t kNtpEpochOffsetSeconds = 2208988800ULL;  // 1900-01-01 to 1970-01-01

  TimeService() : Service("time") {}

  void UseSystemClock();
  // Always answers this time (ms since 1970, UTC; may be before 1970).
  void UseFixedClock(int64_t unixMs);
  // Runs on from this time at the real rate.
  void UseRunningClock(int64_t unixMs);
  int64_t NowMs() const;

  // "diff" of the JSON answers; none: the member is left out. Default 0.
  void SetDiffMs(std::optional<int64_t> diffMs);
  // Replaces the body of every HTTP time answer; none: the real body.
  void SetBodyOverride(std::optional<std::string> body);
  // The next `count` SNTP requests get no reply; -1: none from now on, 0: reply again.
  void DropUdpReplies(int count);

  // "yyyyMMddHHmmss" of a time.
  static std::string Digits(int64_t unixMs);
  // The 48-byte SNTP answer to a request, with the transmit time `unixMs`.
  static std::string SntpReply(const std::string& request, int64_t unixMs);

  void AddRoutes(Routes& routes) override;
  void Seed(const nlohmann::json& part) override;
  bool OnDatagram(const std::string& datagram, std::string& reply) override;

 private:
  enum class Mode { System, Fixed, Running };
  void AnswerJson(Call& call);

  mutable std::mutex m_;
  Mode mode_ = Mode::System;
  int64_t baseMs_ = 0;
  std::chrono::steady_clock::time_point runningSince_;
  std::optional<int64_t> diffMs_ = 0;
  std::optional<std::string> bodyOverride_;
  int dropUdp_ = 0;
};

}  // namespace peer
