#pragma once
// The URL-form encoding of the sync service's save-data requests. A record becomes its
// JSON tree; every non-null scalar leaf is one pair "path=value": the path's first step
// bare, every further step in brackets (clientData[gamedata], list[0]), the value escaped
// and the key not. Null leaves and empty objects or lists give no pair. Pairs come in
// tree order: fields as declared, map entries as inserted.
//
//   ObjectExt::ToUriString(UpdateDataParam{"d 1", {{"gamedata", R"({"a":1})"}}})
//     == "deviceId=d+1&maps[gamedata]=%7b%22a%22%3a1%7d"
//
// Keys are expected to be letters, digits, underscores and at signs, as the sync's
// records and data keys are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/account/sync/SyncRecords.h"
#include "src/foundation/core/Json.h"

namespace account::sync {

class ObjectExt {
 public:
  template <class T>
  static std::string ToUriString(const T& o) {
    return ToUriString(foundation::Json(o));
  }
  static std::string ToUriString(const foundation::Json& tree);

  // The pairs in order; none for a null tree.
  static std::optional<std::vector<std::string>> ToUriStrings(const foundation::Json& tree);
  // The same keys to the unescaped values; none for null or an empty container. A key
  // met twice throws std::invalid_argument.
  static std::optional<TextMap> ToKeyValue(const foundation::Json& tree);

  // UTF-8 bytes: letters, digits and ( ) * - . _ ~ stay, a space becomes "+", every other
  // byte "%" and two lower-case hex digits.
  static std::string Escape(std::string_view text);
};

}  // namespace account::sync
