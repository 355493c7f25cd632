/*
 * Writes an absent list as null and leaves it absent on reading, so the optional survives a round
 * trip.
 */
#include "src/account/gift/BellhavenRecords.h"

namespace account::gift {

void to_json(foundation::Json& j, const LoadItemsResult& r) {
  j = foundation::Json::object();
  j["result"] = r.result;
  j["reason"] = r.reason;
  j["items"] = r.items ? foundation::Json(*r.items) : foundation::Json(nullptr);
}

void from_json(const foundation::Json& j, LoadItemsResult& r) {
  foundation::JsonReadMember(j, "result", r.result);
  foundation::JsonReadMember(j, "reason", r.reason);
  if (!j.is_object()) return;
  const auto items = j.find("items");
  // Leaving early keeps `r.items` as it was, which is none for a fresh record.
  if (items == j.end() || items->is_null()) return;
  r.items = items->get<std::vector<ItemInfo>>();
}

}  // namespace account::gift
