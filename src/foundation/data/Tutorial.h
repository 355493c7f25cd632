/*
 * Keeps the player's tutorial, review and unlock flags as a plain comparable record, with a keyed
 * holder that loads and stores it as JSON.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/data/ContextHolder.h"

namespace Data {

struct TutorialRecord {
  static constexpr const char* TypeName = "Data.Tutorial+Record";
  // The one flag that starts true: a stored record without this member therefore still reads as a
  // first session.
  bool isFirstSession = true;
  bool isShowedTutorial = false;
  bool isReviewed = false;
  int32_t ratePopupCount = 0;
  bool isUnlockHammer = false;
  bool isUnlockFirerocketCol = false;
  bool isUnlockFirerocketRow = false;
  bool isUnlockCrystalCube = false;
  bool isUnlockShuffle = false;
  bool operator==(const TutorialRecord&) const = default;
};

class Tutorial : public foundation::ContextHolder<TutorialRecord> {
 public:
  using Record = TutorialRecord;
  static constexpr const char* TypeName = "Data.Tutorial";
  // Must be set before loading or saving has an effect.
  std::optional<std::string> key;
  std::optional<std::string> GetKey() const override { return key; }
};

void to_json(foundation::Json& j, const TutorialRecord& v);
void from_json(const foundation::Json& j, TutorialRecord& v);

}  // namespace Data
