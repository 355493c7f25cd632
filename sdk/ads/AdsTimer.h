#pragma once
// Time in the mobile ads stand-in: its network answers and its ads' events come some
// seconds (real time of the current App) after they were asked for. The waiting ends
// with the App, so nothing outlives it.
#include <functional>

namespace sdk::ads {

class AdsTimer {
 public:
  // Runs `act` on the main thread once `seconds` have passed (0: on the next frame).
  // Without an App nothing runs.
  static void After(double seconds, std::function<void()> act);
};

}  // namespace sdk::ads
