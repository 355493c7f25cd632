/*
 * Keeps the player's sound and notice settings as a plain comparable record, with a keyed holder
 * around it and JSON forms that carry it to and from text.
 */
#pragma once
#include <optional>
#include <string>

#include "src/foundation/data/ContextHolder.h"

namespace Data {

struct OptionsRecord {
  static constexpr const char* TypeName = "Data.Options+Record";
  std::optional<std::string> currentVersion = std::string("1.0.0");
  bool bgm = true;
  bool sfx = true;
  bool notice = true;
  bool operator==(const OptionsRecord&) const = default;
};

class Options : public foundation::ContextHolder<OptionsRecord> {
 public:
  using Record = OptionsRecord;
  static constexpr const char* TypeName = "Data.Options";
  // Unset in a new holder, and until it is set the holder neither loads nor stores.
  std::optional<std::string> key;
  std::optional<std::string> GetKey() const override { return key; }
};

void to_json(foundation::Json& j, const OptionsRecord& v);
void from_json(const foundation::Json& j, OptionsRecord& v);

}  // namespace Data
