#include "src/store/ads/AdManagerVideoClosedCallbackSafeResolver.h"

#include <string>

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/ApplicationEventHelper.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;

void Log(const std::string& message) {
  Debugger::Verbose(std::string(AdManagerVideoClosedCallbackSafeResolver::CLASS_NAME) + "." + message);
}

struct ResolverHolder final : engine::AppService {
  explicit ResolverHolder(engine::App&) {}
  std::shared_ptr<AdManagerVideoClosedCallbackSafeResolver> resolver =
      std::make_shared<AdManagerVideoClosedCallbackSafeResolver>();
};

}  // namespace

AdManagerVideoClosedCallbackSafeResolver& AdManagerVideoClosedCallbackSafeResolver::Instance() {
  return *engine::App::Current().Service<ResolverHolder>().resolver;
}

void AdManagerVideoClosedCallbackSafeResolver::SetCallback(std::function<void(VideoResult)> callback, VideoResult result,
                                                           float delay, std::function<bool()> rewardEarned) {
  auto& self = Instance();
  if (self._registered) {
    Log("SetCallback already registered");
    return;
  }
  Log("SetCallback registered, delay:" + std::to_string(delay) + "f");
  Debugger::Assert(!self._cachedCallback,
                   "AdManagerVideoClosedCallbackSafeResolver.SetCallback _cachedCallback already registered");
  self._cachedCallback = std::move(callback);
  self._rewardEarned = std::move(rewardEarned);
  self._result = result;
  self._delay = delay;
  ++self.generation_;
  platform::ApplicationEventHelper::AddListener(self.shared_from_this());
  self._registered = true;
}

void AdManagerVideoClosedCallbackSafeResolver::SetResolved() {
  auto& self = Instance();
  Log("SetResolved");
  self._cachedCallback = nullptr;
  self._rewardEarned = nullptr;
  if (self._registered) {
    platform::ApplicationEventHelper::RemoveListener(&self);
    self._registered = false;
  }
}

bool AdManagerVideoClosedCallbackSafeResolver::HasCachedCallback() { return static_cast<bool>(Instance()._cachedCallback); }
bool AdManagerVideoClosedCallbackSafeResolver::IsRegistered() { return Instance()._registered; }

void AdManagerVideoClosedCallbackSafeResolver::OnPauseChanged(bool paused) {
  Log(std::string("OnApplicationPause paused:") + (paused ? "True" : "False"));
  if (paused) return;
  Resolve();
  platform::ApplicationEventHelper::RemoveListener(this);
  _registered = false;
}

void AdManagerVideoClosedCallbackSafeResolver::Resolve() {
  Log("Resolve wait");
  const int generation = generation_;
  std::weak_ptr<AdManagerVideoClosedCallbackSafeResolver> weak = weak_from_this();
  foundation::TaskManager::DoSecondsAfter(
      [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        Log("Resolve wait done");
        // A later show's callback is not this show's to deliver.
        const bool cached = self->generation_ == generation && self->_cachedCallback;
        Debugger::Assert(!cached, std::string(CLASS_NAME) + ".Resolve _cachedCallback hasn't been called in " +
                                      std::to_string(self->_delay) + " seconds after resume");
        if (!cached) return;
        auto callback = std::move(self->_cachedCallback);
        auto earned = std::move(self->_rewardEarned);
        self->_cachedCallback = nullptr;
        self->_rewardEarned = nullptr;
        VideoResult result = self->_result;
        if (result == VideoResult::COMPLETE_SHOW && !(earned && earned())) result = VideoResult::USER_CANCELED;
        callback(result);
      },
      _delay);
}

}  // namespace Tollary::Promotion
