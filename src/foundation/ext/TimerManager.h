#pragma once
// Countdowns kept by key in the stored settings (the key as given, no prefix).
#include <map>
#include <memory>
#include <string>

#include "src/foundation/ext/Timer.h"

namespace SvcModule::Utility {

class TimerManager {
 public:
  // Updates the cached timer of `key` or caches a new one, then stores it.
  static void SetTimer(const std::string& key, const foundation::DateTime& destTime);
  // Stores the timer's invariant text under `key` and saves the stored settings at once.
  static void SaveTimer(const std::string& key, const Timer& timer);
  // The cached timer, else a fresh one read from the stored settings (not cached); null
  // when nothing readable is stored.
  static std::shared_ptr<Timer> GetTimer(const std::string& key);
  static std::shared_ptr<Timer> LoadTimer(const std::string& key);

  static void ResetForTesting();

 private:
  static std::map<std::string, std::shared_ptr<Timer>>& cachedTimers();
};

}  // namespace SvcModule::Utility
