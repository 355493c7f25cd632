#include "engine/core/QuitSignal.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int) { g_quitSignal = 1; }

}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Take() {
  if (!g_quitSignal) return false;
  g_quitSignal = 0;
  return true;
}

void QuitSignal::Raise() { g_quitSignal = 1; }

}  // namespace engine
