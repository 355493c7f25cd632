#include "src/store/AdManager.h"

#include <memory>

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"

namespace store {

namespace {
struct AdManagerHolder final : engine::AppService {
  explicit AdManagerHolder(engine::App&) {}
  std::unique_ptr<AdManager> manager;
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
  if (!holder.manager) holder.manager = std::make_unique<AdManager>();
  return *holder.manager;
}

bool AdManager::IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) {
  asked.push_back({zone, isEnter});
  if (skipOnce) {
    skipOnce = false;
    return false;
  }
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

}  // namespace store
