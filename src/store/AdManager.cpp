#include "src/store/AdManager.h"

#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace store {

namespace {
struct AdManagerHolder final : engine::AppService {
  explicit AdManagerHolder(engine::App&) {}
  std::shared_ptr<AdManager> manager;
};
}  // namespace

AdManager* AdManager::Instance() {
  auto* app = engine::App::TryCurrent();
  if (!app) return nullptr;
  auto* holder = app->FindService<AdManagerHolder>();
  return holder ? holder->manager.get() : nullptr;
}

AdManager& AdManager::CreateInstance() {
  auto& holder = engine::App::Current().Service<AdManagerHolder>();
  if (!holder.manager) holder.manager = std::make_shared<AdManager>();
  return *holder.manager;
}

void AdManager::Initialize() {
  SvcPlatform::Diagnostics::Debugger::Verbose("AdManager.Initialize");
  engine::App::Current().Service<AdManagerHolder>().manager = shared_from_this();
}

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  asked.push_back({zone, isEnter});
  if (skipOnce) {
    skipOnce = false;
    return false;
  }
  if (engine::App::Current().RealtimeSinceStartup() < skipUntil) return false;
  return interstitialGate && interstitialGate(zone, isEnter);
}

void AdManager::ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) {
  SvcPlatform::Diagnostics::Debugger::Assert(!zone.empty(), "zone is null");
  auto finish = [onClose = std::move(onClose)](InterstitialResult result) {
    if (onClose) onClose(result);
  };
  if (!IsPossibleToShowInterstitial(zone, isEnter)) {
    foundation::TaskManager::DoNextFrame([finish] { finish(InterstitialResult::NOT_POSSIBLE_TO_SHOW); }, 1);
    return;
  }
  shown.push_back({zone, isEnter});
  const InterstitialResult result = closeResult;
  foundation::TaskManager::DoNextFrame([finish, result] { finish(result); }, closeAfterFrames < 1 ? 1 : closeAfterFrames);
}

void AdManager::SkipInterstitial(float seconds) {
  skips.push_back(seconds);
  skipUntil = engine::App::Current().RealtimeSinceStartup() + seconds;
}

void AdManager::Run(int32_t m) {
  using SvcPlatform::Diagnostics::Debugger;
  Debugger::Assert(m > 0 && m < 274, "AdManager.Run " + std::to_string(m) + " is not AdType");
  if (running_) {
    Debugger::Assert(false, "AdManager.Run Already Running!");
    Debugger::Log("AdManager.Run Already Running!!");
    return;
  }
  running_ = true;
  mode_ = m;
  runs.push_back(m);
  Debugger::Log("AdManager.Run - Mode : " + std::to_string(m) + " Ads Type");
}

void AdManager::Stop() {
  if (!running_) {
    SvcPlatform::Diagnostics::Debugger::Warning("AdManager.Stop AdManager is not running..");
    return;
  }
  running_ = false;
}

int AdManager::GetBannerHeightInPixel() const {
  return static_cast<int>(std::lround(50.0 * engine::Screen::dpi() / 160.0));
}

}  // namespace store
