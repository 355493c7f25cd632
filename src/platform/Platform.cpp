#include "src/platform/Platform.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/PlatformState.h"
#include "src/platform/native/NativeInterface.h"

namespace platform {

using detail::PlatformState;
using SvcPlatform::Diagnostics::Debugger;

namespace {

template <class T>
void RemoveFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  auto it = std::find(list.begin(), list.end(), entry);
  if (it != list.end()) list.erase(it);
}

}  // namespace

bool Platform::IsInitialized() { return PlatformState::Get().isInitialized; }

void Platform::AddOnChangeConsentAgree(std::shared_ptr<OnChangeConsentAgreeEvent> listener) {
  PlatformState::Get().onChangeConsentAgreeEvents.push_back(std::move(listener));
}

void Platform::RemoveOnChangeConsentAgree(const std::shared_ptr<OnChangeConsentAgreeEvent>& listener) {
  RemoveFirst(PlatformState::Get().onChangeConsentAgreeEvents, listener);
}

void Platform::AddOnCompleteInitialize(std::shared_ptr<OnCompleteInitializeEvent> listener) {
  PlatformState::Get().onCompleteInitializeEvents.push_back(std::move(listener));
}

void Platform::RemoveOnCompleteInitialize(const std::shared_ptr<OnCompleteInitializeEvent>& listener) {
  RemoveFirst(PlatformState::Get().onCompleteInitializeEvents, listener);
}

void Platform::InvokeOnChangeConsentAgree(CONSENT type, bool isAgree) {
  auto listeners = PlatformState::Get().onChangeConsentAgreeEvents;
  for (auto& l : listeners) {
    if (l && l->fn) l->fn(type, isAgree);
  }
}

foundation::AtomicEvent<>& Platform::InitBAAS() { return PlatformState::Get().initBAAS; }
foundation::AtomicEvent<>& Platform::OnEnterFromApplicationPause() { return PlatformState::Get().onEnterFromApplicationPause; }
foundation::AtomicEvent<bool>& Platform::ATTAgree() { return PlatformState::Get().attAgree; }
foundation::AtomicEvent<>& Platform::OnShowPushPermission() { return PlatformState::Get().onShowPushPermission; }

void Platform::InvokeOnEnterFromApplicationPause() { OnEnterFromApplicationPause().Raise(); }
void Platform::ShowPushPermission() { OnShowPushPermission().Raise(); }

void Platform::SetRecoverPoint(const std::string& name) {
  Debugger::Assert(!name.empty(), "Platform.SetRecoverPoint is null or empty");
  PlatformContext* context = PlatformContext::Instance();
  if (!context) {
    // Before step 4 of the chain there is no context to keep it; the return from this
    // screen then counts as an ordinary resume.
    Debugger::Warning("Platform.SetRecoverPoint: no platform context yet; recover point " + name + " is not kept");
    return;
  }
  context->recoverPoint = name;
}

void Platform::SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton, std::function<void(bool)> callback) {
  Debugger::Assert(!title.empty(), "Platform.SystemAlert title instance is null or empty");
  Debugger::Assert(!message.empty(), "Platform.SystemAlert message instance is null or empty");
  Debugger::Assert(!positiveButton.empty(), "Platform.SystemAlert positiveButton instance is null or empty");
  NativeInterface::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void Platform::BroadcastMessage(const std::string& msg, const std::any& param) {
  auto* app = engine::App::TryCurrent();
  if (!app) return;
  // A receiver may create or destroy roots: walk a copy, checked through refs.
  std::vector<engine::Ref<engine::Object>> roots;
  for (engine::Object* root : app->world().roots()) roots.emplace_back(root);
  for (auto& ref : roots) {
    engine::Object* root = ref.get();
    if (!root || root->isDestroying() || !root->activeInHierarchy()) continue;
    root->BroadcastMessage(msg, param);
  }
}

}  // namespace platform
