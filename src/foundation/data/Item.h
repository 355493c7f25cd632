#pragma once
// Level item flags, and the limit record the format knows.
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/data/JsonFields.h"

namespace Data {

struct Item {
  std::optional<std::string> key;
  bool isMarshmallowPop = false;
  bool isCandyCorn = false;
  bool isRocketChocolate = false;
  bool isUfo = false;
  bool isPalletCookie = false;
  bool operator==(const Item&) const = default;
};

struct LimitCondition {
  std::optional<std::string> key;
  int32_t touchLimit = 0;
  bool operator==(const LimitCondition&) const = default;
};

void to_json(foundation::Json& j, const Item& v);
void from_json(const foundation::Json& j, Item& v);
void to_json(foundation::Json& j, const LimitCondition& v);
void from_json(const foundation::Json& j, LimitCondition& v);

}  // namespace Data
