#include "src/store/ads/AdsKillerAndroid.h"

#include <string>

#include "sdk/native/AdsKillerPlugin.h"
#include "sdk/native/JavaException.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/platform/native/NativeInterfaceManager.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;

// What the plug-in calls when the reservation is over.
class KillListenerProxy final : public sdk::native::AdsKillerListener {
 public:
  explicit KillListenerProxy(std::function<void()> onComplete) : onComplete_(std::move(onComplete)) {}
  void complete() override { onComplete_(); }

 private:
  std::function<void()> onComplete_;
};

}  // namespace

bool AdsKillerAndroid::IsAlreadyReserved() {
  std::lock_guard l(m_);
  return static_cast<bool>(OnCompleteCallback);
}

bool AdsKillerAndroid::EnsureNative() {
  if (nativeMade_) return true;
  try {
    sdk::native::AdsKillerPlugin::construct();
    nativeMade_ = true;
    Debugger::Verbose("Native instance is initialized");
  } catch (const sdk::native::JavaException& e) {
    Debugger::Error(std::string("native instance is null: ") + e.what());
  }
  return nativeMade_;
}

void AdsKillerAndroid::ReserveKillAds(int waitSeconds, std::function<void()> onCompleteCallback) {
  Debugger::Verbose("AdsKillerAndroid::ReserveKillAds _ waitSeconds : " + std::to_string(waitSeconds));
  if (!EnsureNative()) return;
  {
    std::lock_guard l(m_);
    OnCompleteCallback = std::move(onCompleteCallback);
  }
  std::weak_ptr<AdsKillerAndroid> weak = weak_from_this();
  auto proxy = std::make_shared<KillListenerProxy>([weak] {
    if (auto self = weak.lock()) self->OnKillAdsCallback();
  });
  try {
    sdk::native::AdsKillerPlugin::reserveKillAds(waitSeconds, proxy, std::make_shared<platform::NativeInterfaceManager>());
  } catch (const sdk::native::JavaException& e) {
    // The plug-in holds no reservation, so none may stay open here either.
    Debugger::Error(std::string("AdsKillerAndroid::ReserveKillAds failed: ") + e.what());
    std::lock_guard l(m_);
    OnCompleteCallback = nullptr;
  }
}

void AdsKillerAndroid::OnKillAdsCallback() {
  Debugger::Verbose("----- AdsKiller::OnKillAdsCallback");
  std::weak_ptr<AdsKillerAndroid> weak = weak_from_this();
  foundation::TaskManager::ExecuteOnMainThread([weak] {
    auto self = weak.lock();
    if (!self) return;
    std::function<void()> callback;
    {
      std::lock_guard l(self->m_);
      callback = std::move(self->OnCompleteCallback);
      self->OnCompleteCallback = nullptr;
    }
    if (callback) callback();
  });
}

}  // namespace Tollary::Promotion
