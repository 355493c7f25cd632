#include "src/store/ads/AdsKiller.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/store/ads/AdsKillerAndroid.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
struct KillerHolder final : engine::AppService {
  explicit KillerHolder(engine::App&) {}
  std::shared_ptr<IAdsKiller> instance = Default();
  // The plug-in on the device; elsewhere there is none and the mock only logs.
  static std::shared_ptr<IAdsKiller> Default() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return std::make_shared<AdsKillerAndroid>();
    return std::make_shared<AdsKillerMock>();
  }
};
}  // namespace

void AdsKillerMock::ReserveKillAds(int waitSeconds, std::function<void()>) {
  Debugger::Verbose("SvcPlatform.Promotion.AdsKillerMock::ReserveKillAds : " + std::to_string(waitSeconds));
}

void AdsKiller::SetInstance(std::shared_ptr<IAdsKiller> instance) {
  engine::App::Current().Service<KillerHolder>().instance = instance ? std::move(instance) : KillerHolder::Default();
}

void AdsKiller::ReserveKillAds(int waitSeconds, std::function<void()> onComplete) {
  auto instance = engine::App::Current().Service<KillerHolder>().instance;
  if (instance->IsAlreadyReserved()) {
    Debugger::Error("AdsKiller::ReserveKillAds - already reserved kill ads");
    return;
  }
  Debugger::Verbose("----- AdsKiller::ReserveKillAds : " + std::to_string(waitSeconds));
  instance->ReserveKillAds(waitSeconds, std::move(onComplete));
}

}  // namespace Tollary::Promotion
