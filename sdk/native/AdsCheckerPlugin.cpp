#include "sdk/native/AdsCheckerPlugin.h"

#include <mutex>
#include <string>
#include <vector>

#include "sdk/native/Bridge.h"
#include "sdk/native/ReportThread.h"

namespace sdk::native {
namespace {

struct State {
  std::mutex m;
  std::shared_ptr<NativeInterfaceListener> listener;
};

State& S() {
  static State state;
  return state;
}

void Enter(const char* method, std::vector<std::string> args = {}) {
  Bridge::Enter(std::string(AdsCheckerPlugin::ClassName) + "." + method, std::move(args));
}

std::shared_ptr<NativeInterfaceListener> Listener() {
  std::lock_guard l(S().m);
  return S().listener;
}

}  // namespace

void AdsCheckerPlugin::construct() { Enter("<init>"); }
void AdsCheckerPlugin::ready() { Enter("ready"); }
void AdsCheckerPlugin::setDurationLimit(int64_t durationMs) { Enter("setDurationLimit", {std::to_string(durationMs)}); }
void AdsCheckerPlugin::setDescription(const std::string& description) { Enter("setDescription", {description}); }

void AdsCheckerPlugin::setListener(std::shared_ptr<NativeInterfaceListener> listener) {
  Enter("setListener", {listener ? "NativeInterfaceListener" : "null"});
  std::lock_guard l(S().m);
  S().listener = std::move(listener);
}

bool AdsCheckerPlugin::ClickAlert(const std::string& label) {
  auto listener = Listener();
  if (!listener) return false;
  ReportThread::Post([listener, label] { listener->alertButtonClicked(label); });
  return true;
}

bool AdsCheckerPlugin::CancelAlert() {
  auto listener = Listener();
  if (!listener) return false;
  ReportThread::Post([listener] { listener->alertButtonCanceled(); });
  return true;
}

void AdsCheckerPlugin::Reset() {
  std::lock_guard l(S().m);
  S().listener.reset();
}

}  // namespace sdk::native
