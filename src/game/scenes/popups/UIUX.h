#pragma once
// Who gets the free continue and the free booster gift, and whether each was offered.
// The flags live in the stored settings; the component that keeps them tidy lives for
// the whole run.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class UIUX : public engine::Component {
 public:
  static constexpr const char* kFreeContinueKey = "UX_FREE_CONTINUE_POPUP";
  static constexpr const char* kFreeReadyItemKey = "UX_FREE_READY_ITEM";
  static constexpr const char* freeContinueUserInstallVer = "1.3.37";
  // What a flag holds once its offer was made; 1 is what older versions wrote.
  static constexpr int32_t kShown = 3;
  static constexpr int32_t kShownBefore = 1;

  // The install version is freeContinueUserInstallVer or later, compared part by part.
  static bool isDontGiveUpUser();
  // `version` against freeContinueUserInstallVer; false for one that is not dotted numbers.
  static bool Qualifies(const std::string& version);

  static int32_t watchedFreeContinuePopup();
  static void SetWatchedFreeContinuePopup(int32_t value);  // saved at once
  static int32_t gotFreeReadyItem();
  static void SetGotFreeReadyItem(int32_t value);  // saved at once

  // Rewrites a flag left as 1 by an older version as 3.
  static void MigrateFlags();

  void Start() override;
};

}  // namespace game
