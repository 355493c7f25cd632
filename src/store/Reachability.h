#pragma once
// Whether the device has a network to reach the store and the ad networks through: the
// engine's reachability is anything but NotReachable. Asked at each use, never kept.
#include "engine/app/Application.h"

namespace store {

inline bool Reachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace store
