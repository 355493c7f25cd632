#pragma once
// A named place where an interstitial may appear (a popup, a scene, "resume"), the
// direction it is asked in, and the seconds that must have passed since the last
// full-screen ad.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/core/BaseInterfaceList.h"

namespace Tollary::Promotion {

class InterstitialZone {
 public:
  // IN: a screen is entered or a popup opens; OUT: it is left or closed; NONE never matches.
  enum class WHEN { NONE = 0, IN = 1, OUT = 2 };

  std::string Name;
  WHEN When = WHEN::NONE;
  int32_t Interval = 0;

  bool IsStatusMatch(const std::string& condition, WHEN when) const { return Name == condition && When == when; }
  std::string ToString() const;
};

const char* WhenName(InterstitialZone::WHEN when);

struct InterstitialZoneList {
  std::vector<InterstitialZone> list;
};

class IZoneUpdater {
 public:
  virtual ~IZoneUpdater() = default;
  virtual void UpdateZone() = 0;
};

class ZoneUpdaterList : public SvcPlatform::Core::BaseInterfaceList<std::shared_ptr<IZoneUpdater>> {
 public:
  void UpdateZones() {
    Traverse([](const std::shared_ptr<IZoneUpdater>& u) { u->UpdateZone(); });
  }
};

}  // namespace Tollary::Promotion
