#pragma once
// The gift service's request and reply records, written and read with the field names
// as keys. A key missing from a reply leaves its field at its default; a reply without
// `items` (or with null) is told apart from one with an empty list.
#include <optional>
#include <string>
#include <vector>

#include "src/account/gift/ItemInfo.h"
#include "src/foundation/core/Json.h"

namespace account::gift {

struct ReceiveItemsParam {
  std::string itemId;
};
NF_JSON_RECORD(ReceiveItemsParam, itemId)

struct ReceiveMultipleItemsParam {
  std::vector<std::string> itemIds;
};
NF_JSON_RECORD(ReceiveMultipleItemsParam, itemIds)

struct ReceiveItemsResult {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(ReceiveItemsResult, result, reason)

struct ReceiveMultipleItemsResult {
  std::string result;
  std::string reason;
};
NF_JSON_RECORD(ReceiveMultipleItemsResult, result, reason)

struct LoadItemsResult {
  std::string result;
  std::string reason;
  std::optional<std::vector<ItemInfo>> items;
};
void to_json(foundation::Json& j, const LoadItemsResult& r);
void from_json(const foundation::Json& j, LoadItemsResult& r);

}  // namespace account::gift
