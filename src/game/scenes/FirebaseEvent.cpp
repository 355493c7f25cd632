#include "src/game/scenes/FirebaseEvent.h"

#include <algorithm>
#include <string>

#include "engine/prefs/Prefs.h"
#include "sdk/messaging/MessagingSdk.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/AnalyticsType.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/platform/FirebaseInitializer.h"
#include "src/platform/Profile.h"

namespace game {

void FirebaseEvent::RetentionEvent(const std::vector<int>& days) {
  using foundation::DateTime;
  DateTime install = platform::Profile::InstallTime();
  if (install.Kind() == foundation::DateTimeKind::Utc) install = install.ToLocalTime();
  const int d = (DateTime::Today() - install.Date()).Days();
  if (std::find(days.begin(), days.end(), d) == days.end()) return;
  const std::string flag = kSentPrefix + std::to_string(d);
  if (engine::Prefs::GetInt(flag, 0) != 0) return;
  engine::Prefs::SetInt(flag, 1);
  engine::Prefs::Save();
  const std::string fbName = "fb_d" + std::to_string(d);
  platform::FirebaseInitializer::InvokeWithInitSafety(
      [fbName] { sdk::messaging::MessagingSdk::Shared().LogEvent(fbName, {}); });
  const std::string apName = "ap_d" + std::to_string(d);
  analytics::AnalyticsHelper::LogEvent(apName, analytics::APPSFLYER, analytics::StringDict{{apName, "1"}});
}

}  // namespace game
