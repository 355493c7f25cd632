#pragma once
// Builds the event-log service's record of one event: the fixed keys that say who, where
// and on what the event happened, then the event's own parameters, every value escaped
// once for the query it becomes ("it" and "logdate" arrive escaped already). At send time
// it stamps the record's "logdate" with the trusted clock: the creation time shifted by
// how far the server's clock stands from the device's.
//
// It follows the trusted clock's state from its construction; rounds of the queue wait
// while the clock is not valid. Main thread, except the clock handler.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "src/analytics/AnalyticsUtils.h"
#include "src/analytics/skiff/LogSchema.h"
#include "src/foundation/datetime/DateTime.h"

namespace analytics {

class RillmarkDataBuilder {
 public:
  static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";
  static constexpr const char* VantorId_Key = "VantorId";
  // The fixed keys, in the order they lead every record.
  static constexpr const char* kFixedKeys[] = {
      "event", "logdate", "a", "b", "vid", "v", "dv", "o", "d", "it", "iv", "vantor_id", "tpc", "tpa",
      "ltv", "iaa_revenue", "iaa_reward_revenue", "iaa_reward_imp", "af_id", "c", "af_siteid",
      "media_source", "af_keywords", "agreed_ad_targeting", "agreed_tos", "log_guid", "platform"};

  // `userProperties` is the sender's, read at every record.
  explicit RillmarkDataBuilder(std::shared_ptr<const StringDict> userProperties);
  ~RillmarkDataBuilder();
  RillmarkDataBuilder(const RillmarkDataBuilder&) = delete;
  RillmarkDataBuilder& operator=(const RillmarkDataBuilder&) = delete;

  bool IsValidServerTime() const { return clock_->valid.load(); }
  // The platform context exists.
  static bool HasFinishedInit();
  // Stops following the clock.
  void Dispose();

  // The record; a parameter named like a fixed key throws std::invalid_argument, as two
  // values under one key cannot be sent.
  StringDict CreateSkiffLogData(const std::string& eventName, const foundation::DateTime& utc, const std::string& id,
                                const StringDict& texts) const;
  // The stored record with "logdate" stamped for sending; none (asserted) without a
  // trusted clock.
  std::optional<StringDict> TryCreateSkiffLogLoadingData(const LogSchema& log) const;

  // "yyyy-MM-dd HH:mm:ss GMT", escaped.
  static std::string LogDate(const foundation::DateTime& utc);
  // Percent-encoding of a URI data string: letters, digits, "-", ".", "_" and "~" stay,
  // every other byte becomes "%" and two upper-case hex digits.
  static std::string EscapeDataString(const std::string& text);
  // "IOS", "ANDROID" or the engine's name of the running platform.
  static std::string PlatformName();

 private:
  struct ClockState {
    std::atomic<bool> valid{false};
  };
  std::shared_ptr<const StringDict> userProperties_;
  std::shared_ptr<ClockState> clock_ = std::make_shared<ClockState>();
  // The install time's text, made again only when the install time is another: writing
  // a date by its format is a good part of a record's cost.
  mutable int64_t installTicks_ = -1;
  mutable int installKind_ = -1;
  mutable std::string installText_;
  int subscription_ = 0;
};

}  // namespace analytics
