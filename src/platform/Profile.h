#pragma once
// Who the player and the install are: the vendor id and a generated device id, the
// install time and version, the current and previous app version, the data prefix,
// session times and counts, a short frame-rate history, and the user level word whose
// bits the remote profile sets to switch developer and advertising behaviour.
// Main thread, except VID, UserLv and the events, which any thread may use.
#include <cstdint>
#include <string>

#include "engine/task/Task.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/Progress.h"

namespace platform {

class Profile {
 public:
  static constexpr int32_t DEFAULT_USER_LV = 1024;
  static constexpr int32_t SUPERUSER = 1073741824;   // bit 30
  static constexpr int32_t LOG_LOCAL = 536870912;    // bit 29
  static constexpr int32_t LOG_REMOTE = 268435456;   // bit 28
  static constexpr int32_t ENABLE_CHEAT = 134217728; // bit 27
  static constexpr int32_t AD_TEST = 67108864;       // bit 26
  static constexpr int32_t DUMMY_AD = 16777216;      // bit 24
  static constexpr int32_t ECHO_INPUT = 8388608;     // bit 23
  static constexpr int32_t BIG_MOUTH = 4194304;      // bit 22
  static constexpr int32_t IAP_WHALE = 16384;        // bit 14
  static constexpr int32_t AD_FREQ = 3840;           // bits 8 to 11
  static constexpr int32_t F_QUARTER = 1, F_HALF = 2, F_ONE = 4, F_TWO = 8, F_THREE = 12;
  static constexpr size_t kFpsHistory = 120;

  // Step 5 of the start-up chain: the stored user level, the version check, the session marks.
  static engine::Task<void> Init(Progress progress = {});

  // A word of 0 or less is logged and replaced by 1024.
  static void SetUserLv(int32_t lv);
  static int32_t UserLv();
  // The word kept in the stored settings (1024 when none): what the last SetUserLv
  // stored, readable before Init has run.
  static int32_t StoredUserLv();
  static bool IsSuperUser();
  static bool IsLogLocal();
  static bool IsLogRemote();
  static bool IsEnableCheat();
  static bool IsAdTest();
  static bool IsDummyAD();
  static bool IsEchoInput();
  static bool IsBigMouth();
  static bool IsIapWhale();
  static float AdFrequency();
  static float GetFloat4Bit(int32_t iv) { return static_cast<float>(iv) * 0.25f; }
  static std::string ToString();
  static foundation::AtomicEvent<>& OnCompleteSetUserLv();

  // Read once from the native interface and kept; an empty one warns once.
  static std::string VID();
  // The stored "UUID", made (a GUID + "_GUID") and saved when missing.
  static std::string UUID();

  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);  // saves
  static std::string CurrentVersion();
  static std::string OldVersion();
  static bool IsVersionChanged();
  static void CheckCurrentVersion();

  static std::string Prefix();
  static std::string GetPrefix() { return Prefix(); }
  static void SetPrefix(const std::string& prefix);
  static foundation::AtomicEvent<>& OnSetPrefix();
  static std::string InstallPrefix();

  static foundation::DateTime InstallTime();
  static void SetInstallTime(const foundation::DateTime& utc);  // saves
  // "yyyy-MM-dd HH:mm:ss GMT" in UTC, escaped as a form value.
  static std::string InstallTimeStr();
  static int16_t DaysAfterInstall();

  static std::string LastStageName();
  static void SetLastStageName(const std::string& name);

  static double ElapseTime();
  static void UpdateSessionStartTime();
  static void UpdateExtraDailySessionTime();
  static float DailySessionTime();
  static int32_t DailySessionCount();
  static void SetDailySessionCount(int32_t count);
  static float AccumSessionTime();
  static void SetAccumSessionTime(float seconds);
  static int32_t AccumSessionCount();
  static void SetAccumSessionCount(int32_t count);
  static bool IsServerReportDate();

  static std::string Campaign();
  static void SetCampaign(const std::string& v);
  static std::string AFSiteID();
  static void SetAFSiteID(const std::string& v);
  static std::string MediaSource();
  static void SetMediaSource(const std::string& v);
  static std::string AFKeywords();
  static void SetAFKeywords(const std::string& v);

  static float UsedMemory();
  static float FPS();
  static void UpdateFPSHistory(float fps);
  static size_t FPSHistorySize();

  static bool IsEduUser();
  static std::string EduUserCode();
  static void AuthorizeEduUser(const std::string& userCode);
  static foundation::AtomicEvent<>& OnSetEduUserCode();

  // Form-value escaping as the install time uses it ("+" for a blank, "%3a" for a colon).
  static std::string EscapeFormValue(const std::string& text);
  static std::string UnescapeFormValue(const std::string& text);

  // Forgets everything held in memory (a new App does so by itself).
  static void ResetForTesting();
};

}  // namespace platform
