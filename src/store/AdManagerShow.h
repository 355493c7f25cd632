#pragma once
// One full-screen show of the ad manager: what its handlers need to know. Private to
// the manager's sources.
#include <string>

#include "src/foundation/core/TaskManager.h"
#include "src/store/AdManager.h"

namespace store {

struct AdManager::Show {
  std::string zone;
  CloseCallback onClose;       // an interstitial's caller
  VideoCallback onVideoClose;  // a video's caller
  int32_t impressionAtStart = 0;
  double showTime = 0;   // the lock, real time since start-up
  double askedAt = -1;   // the show asked of the adapter
  double openedAt = -1;  // the adapter reported it on screen
  bool done = false;
};

template <class R>
void AdManager::CallbackNextFrame(std::function<void(R)> callback, R value) {
  if (!callback) return;
  foundation::TaskManager::DoNextFrame([callback = std::move(callback), value] { callback(value); }, 1);
}

}  // namespace store
