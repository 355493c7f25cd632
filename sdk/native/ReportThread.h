#pragma once
// The plug-in's own thread. A phone's plug-in reports dialog answers and results on a
// thread of its own, never on the game's; this stand-in does the same, so the code that
// receives the reports has to hand them over to the main loop itself.
#include <chrono>
#include <functional>
#include <thread>

namespace sdk::native {

class ReportThread {
 public:
  // Any thread. Reports run one after another, in the order posted; one that throws is
  // dropped and the rest still run.
  static void Post(std::function<void()> report);
  // Blocks until everything posted so far has run; false when `limit` passed first.
  static bool WaitIdle(std::chrono::milliseconds limit = std::chrono::seconds(5));
  // The thread's id (starts it).
  static std::thread::id Id();
};

}  // namespace sdk::native
