#pragma once
// The wallet's item counts as one cloud-save object: the wallet's own text, a JSON array
// of an item id followed by its count ["jewelcoin", 120, "item_drill", 3], with no
// object around it. Two objects are the same when their texts are.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "src/account/sync/DataObjectBase.h"
#include "src/foundation/core/Json.h"

namespace game {

class WalletData final : public account::sync::DataObjectBase {
 public:
  // A text that is no JSON array gives no items, written as null.
  static std::shared_ptr<WalletData> FromJsonStr(const std::string& jsonStr);
  void LoadFromJson(const std::string& json);

  // The elements in list order, separated by a comma and one blank, as the wallet writes them.
  std::string ToJsonStr() const override;
  // Item id to count; a pair whose id is no text or whose count is no 32-bit whole number
  // is left out.
  std::map<std::string, int32_t> ToDictionary() const;

  bool operator==(const WalletData& other) const { return ToJsonStr() == other.ToJsonStr(); }
  // A missing side makes the pair unequal.
  static bool Equal(const WalletData* a, const WalletData* b);

 private:
  foundation::Json items;  // an array, or null when the text was none
};

}  // namespace game
