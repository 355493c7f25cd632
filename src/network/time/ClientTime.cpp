#include "src/network/time/ClientTime.h"

#include "engine/prefs/Prefs.h"
#include "src/network/time/ServerTime.h"

namespace SvcModule::TimeUtility {

int32_t ClientTime::JumpSec() { return engine::Prefs::GetInt(JumpSecKey, 0); }

void ClientTime::SetJumpSec(int32_t seconds) { engine::Prefs::SetInt(JumpSecKey, seconds); }

foundation::DateTime ClientTime::GetClientTime(bool ignoreServerJumpSec) {
  ServerTime& clock = ServerTime::Instance();
  const bool cheater = clock.IsCheater();
  foundation::DateTime time = clock.GetServerTime(ignoreServerJumpSec);
  return cheater ? time.AddSeconds(JumpSec()) : time;
}

}  // namespace SvcModule::TimeUtility
