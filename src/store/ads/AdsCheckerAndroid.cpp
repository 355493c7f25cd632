#include "src/store/ads/AdsCheckerAndroid.h"

#include "sdk/native/AdsCheckerPlugin.h"
#include "sdk/native/JavaException.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/native/NativeInterfaceManager.h"

namespace Tollary::Promotion {
namespace {
using SvcPlatform::Diagnostics::Debugger;
using sdk::native::AdsCheckerPlugin;
}  // namespace

bool AdsCheckerAndroid::EnsureNative() {
  if (nativeMade_) return true;
  try {
    AdsCheckerPlugin::construct();
    nativeMade_ = true;
    Debugger::Verbose("Native instance is initialized");
  } catch (const sdk::native::JavaException& e) {
    Debugger::Error(std::string("native instance is null: ") + e.what());
  }
  return nativeMade_;
}

void AdsCheckerAndroid::Call(const char* what, const std::function<void()>& call) {
  if (!EnsureNative()) return;
  try {
    call();
  } catch (const sdk::native::JavaException& e) {
    Debugger::Error(std::string("AdsCheckerAndroid::") + what + " failed: " + e.what());
  }
}

void AdsCheckerAndroid::Ready() { Call("ready", [] { AdsCheckerPlugin::ready(); }); }

void AdsCheckerAndroid::SetDurationLimit(int64_t durationMs) {
  Call("setDurationLimit", [durationMs] { AdsCheckerPlugin::setDurationLimit(durationMs); });
}

void AdsCheckerAndroid::SetDescription(const std::string& desc) {
  Call("setDescription", [&desc] { AdsCheckerPlugin::setDescription(desc); });
}

void AdsCheckerAndroid::SetAlertCallback(std::function<void(bool)> callback) {
  {
    std::lock_guard l(m_);
    alertCallback = std::move(callback);
  }
  auto listener = std::make_shared<platform::NativeInterfaceManager>();
  std::weak_ptr<AdsCheckerAndroid> weak = weak_from_this();
  listener->onAlertButtonClicked = [weak](const std::string& label) {
    if (auto self = weak.lock()) self->OnAlertButtonClicked(label);
  };
  listener->onAlertButtonCanceled = [weak] {
    if (auto self = weak.lock()) self->OnAlertCanceled();
  };
  Call("setListener", [&listener] { AdsCheckerPlugin::setListener(listener); });
}

std::function<void(bool)> AdsCheckerAndroid::TakeCallback() {
  std::lock_guard l(m_);
  std::function<void(bool)> callback = std::move(alertCallback);
  alertCallback = nullptr;
  return callback;
}

void AdsCheckerAndroid::OnAlertButtonClicked(const std::string& label) {
  Debugger::Verbose("alertButtonClickedEvent: " + label);
  if (auto callback = TakeCallback()) callback(label == "Ok");
}

void AdsCheckerAndroid::OnAlertCanceled() {
  Debugger::Verbose("alertCanceledEvent");
  if (auto callback = TakeCallback()) callback(false);
}

}  // namespace Tollary::Promotion
