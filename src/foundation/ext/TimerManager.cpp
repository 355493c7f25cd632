#include "src/foundation/ext/TimerManager.h"

#include "engine/prefs/Prefs.h"
#include "src/foundation/ext/InvariantDateText.h"

namespace SvcModule::Utility {

std::map<std::string, std::shared_ptr<Timer>>& TimerManager::cachedTimers() {
  static std::map<std::string, std::shared_ptr<Timer>> timers;
  return timers;
}

void TimerManager::SetTimer(const std::string& key, const foundation::DateTime& destTime) {
  auto& slot = cachedTimers()[key];
  if (slot) slot->Init(destTime); else slot = std::make_shared<Timer>(destTime);
  SaveTimer(key, *slot);
}

void TimerManager::SaveTimer(const std::string& key, const Timer& timer) {
  engine::Prefs::SetString(key, timer.DestTimeString());
  engine::Prefs::Save();
}

std::shared_ptr<Timer> TimerManager::GetTimer(const std::string& key) {
  auto it = cachedTimers().find(key);
  if (it != cachedTimers().end()) return it->second;
  return LoadTimer(key);
}

std::shared_ptr<Timer> TimerManager::LoadTimer(const std::string& key) {
  auto parsed = foundation::InvariantDateText::Parse(engine::Prefs::GetString(key, ""));
  if (!parsed) return nullptr;
  return std::make_shared<Timer>(*parsed);
}

void TimerManager::ResetForTesting() { cachedTimers().clear(); }

}  // namespace SvcModule::Utility
