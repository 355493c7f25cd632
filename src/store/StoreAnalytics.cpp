#include "src/store/StoreAnalytics.h"

#include <charconv>

#include "src/analytics/AnalyticsHelper.h"
#include "src/platform/Profile.h"

namespace store {

bool StoreAnalytics::LogEvent(const std::string& eventName, const std::vector<std::string>& values) {
  return analytics::AnalyticsHelper::LogEvent(eventName, kSenderMask, values);
}

void StoreAnalytics::LogItem(ItemFlow flow, const std::string& itemId, int32_t count, int32_t countAfter,
                             const std::string& where, float unitPrice) {
  const std::string stage = platform::Profile::LastStageName();
  if (logItem) return logItem(flow, itemId, count, countAfter, stage, where, unitPrice);
  const char* name = flow == ItemFlow::Buy ? "Cofferton_Buy" : flow == ItemFlow::Earn ? "Cofferton_Earn" : "Cofferton_Use";
  LogEvent(name, {itemId, std::to_string(count), std::to_string(countAfter), stage, where, FloatText(unitPrice)});
}

bool StoreAnalytics::AddActionPrice(const std::string& key, float price) {
  return addActionPrice ? addActionPrice(key, price) : false;
}

void StoreAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
  if (setUserProperty) setUserProperty(key, value);
}

std::string StoreAnalytics::CoinInventoryId() { return coinInventoryId ? coinInventoryId() : std::string("coin"); }

void StoreAnalytics::Unbind() {
  coinInventoryId = nullptr;
  logItem = nullptr;
  addActionPrice = nullptr;
  setUserProperty = nullptr;
}

std::string StoreAnalytics::FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace store
