#pragma once
// What the store module and the wallet send to the analytics. Plain events go through
// the analytics facade as it stands. The item-flow events, the action-event counters and
// the user properties belong to the analytics work, which binds them here when it lands
// (the composition root does); until then an item-flow event goes out as a plain event
// with its six values, and a counter or property that nobody bound is dropped.
#include <functional>
#include <string>
#include <vector>

namespace store {

class StoreAnalytics {
 public:
  // Events of the store module and the wallet: the event-log service, Facebook, Firebase.
  static constexpr int kSenderMask = 7;

  static bool LogEvent(const std::string& eventName, const std::vector<std::string>& values);

  enum class ItemFlow { Buy, Earn, Use };
  // "Cofferton_Buy", "Cofferton_Earn", "Cofferton_Use" with the item id, count, count
  // after, stage name, where tag and unit price.
  static void LogItem(ItemFlow flow, const std::string& itemId, int32_t count, int32_t countAfter,
                      const std::string& where, float unitPrice);
  // Adds a price to the action-event counter of `key` ("AEO_PURCHASE", "AEO_GETC",
  // "AEO_USEC"); false when no counter has that key.
  static bool AddActionPrice(const std::string& key, float price);
  static void SetUserProperty(const std::string& key, const std::string& value);
  // The inventory item counted as coins by the coin counters ("coin" until bound).
  static std::string CoinInventoryId();

  // The analytics' own forms, once bound; unbound: the behaviour above.
  using ItemFlowFn = std::function<void(ItemFlow, const std::string& itemId, int32_t count, int32_t countAfter,
                                        const std::string& stage, const std::string& where, float unitPrice)>;
  static inline ItemFlowFn logItem;
  static inline std::function<bool(const std::string& key, float price)> addActionPrice;
  static inline std::function<void(const std::string& key, const std::string& value)> setUserProperty;
  static inline std::function<std::string()> coinInventoryId;
  static void Unbind();

  // A float as the shortest text that reads back the same ("4.99", "0.0125").
  static std::string FloatText(float value);
};

}  // namespace store
