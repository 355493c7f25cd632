#include "src/store/ads/AdsChecker.h"

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/store/ads/AdsCheckerAndroid.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
struct CheckerHolder final : engine::AppService {
  explicit CheckerHolder(engine::App&) {}
  std::shared_ptr<IAdsChecker> instance = Default();
  // The plug-in on the device; elsewhere there is none and the dummy only logs.
  static std::shared_ptr<IAdsChecker> Default() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return std::make_shared<AdsCheckerAndroid>();
    return std::make_shared<AdsCheckerDummy>();
  }
};
IAdsChecker& Current() { return *engine::App::Current().Service<CheckerHolder>().instance; }
}  // namespace

void AdsCheckerDummy::Ready() { Debugger::Verbose("SvcPlatform.Promotion.AdsCheckerDummy::Ready"); }
void AdsCheckerDummy::SetDurationLimit(int64_t durationMs) {
  Debugger::Verbose("SvcPlatform.Promotion.AdsCheckerDummy::SetDurationLimit : " + std::to_string(durationMs));
}
void AdsCheckerDummy::SetDescription(const std::string& desc) {
  Debugger::Verbose("SvcPlatform.Promotion.AdsCheckerDummy::SetDescription: " + desc);
}
void AdsCheckerDummy::SetAlertCallback(std::function<void(bool)>) {
  Debugger::Verbose("SvcPlatform.Promotion.AdsCheckerDummy::SetAlertCallback");
}

void AdsChecker::Ready() { Current().Ready(); }
void AdsChecker::SetDurationLimit(int64_t durationMs) { Current().SetDurationLimit(durationMs); }
void AdsChecker::SetDescription(const std::string& desc) { Current().SetDescription(desc); }
void AdsChecker::SetAlertCallback(std::function<void(bool)> callback) { Current().SetAlertCallback(std::move(callback)); }
void AdsChecker::SetInstance(std::shared_ptr<IAdsChecker> instance) {
  engine::App::Current().Service<CheckerHolder>().instance =
      instance ? std::move(instance) : CheckerHolder::Default();
}

}  // namespace Tollary::Promotion
