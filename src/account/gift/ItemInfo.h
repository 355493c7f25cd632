#pragma once
// One gift of the player's inbox on the gift service, and how it is paid into the wallet.
// "inventory" gifts add `itemCount` of an inventory item; "shop" gifts pay every reward
// of a shop item of the catalogue `itemCount` times. A gift is paid only when it can be
// paid in full now: a known type, a shop item the catalogue has, a count of 1 or more,
// and a current wallet. Counts past what the wallet holds saturate there.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/core/Json.h"

namespace account::gift {

struct ItemInfo {
  // The wallet's analytics see gifts as items earned here.
  static constexpr const char* kWhere = "bellhaven";
  // A shop gift of more is paid as one gain of its rewards multiplied, so a count in the
  // millions does not walk the wallet millions of times.
  static constexpr int32_t kGainsOneByOne = 999;

  std::string _id;       // the gift's id in the inbox, sent back to receive it
  std::string type;      // "inventory" or "shop"
  std::string itemId;    // inventory item id or shop item id, by type
  std::string itemName;  // shown to the player
  int32_t itemCount = 0;

  // "_id / type / itemId / itemCount"
  std::string ToString() const;
  // Why the gift cannot be paid now; none when it can.
  std::optional<std::string> WhyUnpayable() const;
  // Pays the gift into the current wallet. A gift that cannot be paid pays nothing and
  // is logged as an error.
  void Gain() const;
};
NF_JSON_RECORD(ItemInfo, _id, type, itemId, itemName, itemCount)

}  // namespace account::gift
