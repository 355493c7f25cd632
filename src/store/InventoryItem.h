#pragma once
// One kind of thing the wallet counts ("jewelcoin", "item_drill", ...).
#include <cstdint>
#include <string>

namespace store {

// The game's coin, the item its prices are mostly paid in.
inline constexpr const char* kCoinId = "jewelcoin";

struct InventoryItem {
  static constexpr int32_t kUnlimited = 2147483647;

  std::string id;
  std::string name;
  int32_t count = 0;  // a new wallet entry's start; negative or kUnlimited: unlimited
  bool consumable = false;
  bool hidden = true;
  float unitPrice = 0;  // one unit's value in the purchase currency, for analytics

  static bool IsInfiniteCount(int32_t count) { return count == kUnlimited || count < 0; }
  bool IsInfinite() const { return IsInfiniteCount(count); }
};

}  // namespace store
