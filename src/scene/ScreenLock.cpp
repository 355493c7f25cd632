#include "src/scene/ScreenLock.h"

#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/IndicatorWithMessage.h"

namespace SvcModule::Core {

namespace {
struct LockState final : engine::AppService {
  explicit LockState(engine::App&) {}
  bool isLock = false;
  int lockCount = 0;
  engine::Ref<scene::IndicatorWithMessage> multiIndicator;
};

LockState& S() { return engine::App::Current().Service<LockState>(); }

scene::IndicatorWithMessage* MultiIndicator() {
  auto& s = S();
  if (!s.multiIndicator) s.multiIndicator = scene::IndicatorWithMessage::Make();
  return s.multiIndicator.get();
}
}  // namespace

void ScreenLock::Lock(bool enableCurtain, const std::string& message) {
  scene::IndicatorWithMessage::Show(enableCurtain, message);
  S().isLock = true;
}

void ScreenLock::Unlock() {
  scene::IndicatorWithMessage::Hide();
  S().isLock = false;
}

bool ScreenLock::IsLock() { return S().isLock; }
std::string ScreenLock::Text() { return scene::IndicatorWithMessage::Text(); }
void ScreenLock::SetText(const std::string& text) { scene::IndicatorWithMessage::SetText(text); }

void ScreenMultiLock::Lock(bool enableCurtain, const std::string& message) {
  auto* view = MultiIndicator();
  S().lockCount += 1;
  if (view) view->ShowInternal(enableCurtain, message);
}

void ScreenMultiLock::Unlock() {
  auto* view = MultiIndicator();
  auto& s = S();
  if (s.lockCount == 0) {
    SvcPlatform::Diagnostics::Debugger::Verbose("Cannot Unlock: check your Lock,Unlock pair");
    return;
  }
  s.lockCount -= 1;
  if (s.lockCount == 0 && view) view->HideInternal();
}

bool ScreenMultiLock::IsLock() { return S().lockCount > 0; }
int ScreenMultiLock::lockCount() { return S().lockCount; }

std::string ScreenMultiLock::Text() {
  auto* view = S().multiIndicator.get();
  return view ? view->InternalText() : std::string();
}

void ScreenMultiLock::SetText(const std::string& text) {
  if (auto* view = S().multiIndicator.get()) view->SetInternalText(text);
}

}  // namespace SvcModule::Core
