#include "src/platform/ApplicationEventBehaviour.h"

#include "engine/app/GuiPass.h"
#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationEventHelper.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void ApplicationEventBehaviour::Awake() {
  Debugger::Verbose("ApplicationEventBehaviour.Awake : " + std::to_string(gameObject()->GetInstanceID()));
}

void ApplicationEventBehaviour::OnEnable() {
  if (guiPass_ == 0) guiPass_ = engine::App::Current().Service<engine::GuiPass>().Add([] { ApplicationEventHelper::FanOutGui(); });
}

void ApplicationEventBehaviour::OnDisable() {
  if (guiPass_ == 0) return;
  if (auto* pass = engine::App::Current().FindService<engine::GuiPass>()) pass->Remove(guiPass_);
  guiPass_ = 0;
}

void ApplicationEventBehaviour::OnApplicationFocus(bool focus) { ApplicationEventHelper::FanOutFocus(focus); }
void ApplicationEventBehaviour::OnApplicationPause(bool paused) { ApplicationEventHelper::FanOutPause(paused); }
void ApplicationEventBehaviour::OnApplicationQuit() { ApplicationEventHelper::FanOutQuit(); }

}  // namespace platform
