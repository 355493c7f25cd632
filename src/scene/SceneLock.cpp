// The director's screen lock and the back key.
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/Scene.h"
#include "src/scene/SceneState.h"
#include "src/scene/ScreenLock.h"

namespace scene {

namespace {

constexpr int kEscapeHookOrder = -800;  // after the input of the frame has been read and dispatched

// The current popup's curtain, else the current scene's and every active overlay's.
void LockCurtains(bool isOn) {
  if (engine::Object* popup = Scene::CurrentPopup()) {
    Scene::SetCurtain(popup, isOn);
    return;
  }
  engine::Object* current = Scene::CurrentScene();
  if (!current) return;
  Scene::SetCurtain(current, isOn);
  for (auto& [name, overlay] : SceneState::Get().overlayCache)
    if (overlay && overlay->activeSelf()) Scene::SetCurtain(overlay.get(), isOn);
}

// Phones with a back key, the editor, and the desktop players, whose window sends the
// back key for Escape and Backspace.
bool BackKeyPlatform() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::LinuxPlayer:
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::OSXPlayer: return true;
    default: return engine::Application::isEditor();
  }
}

void OnAndroidEscape() {
  auto& st = SceneState::Get();
  st.passTime += static_cast<float>(engine::Time::deltaTime());
  if (st.isLocked) return;
  if (!BackKeyPlatform()) return;
  if (!engine::Input::GetKeyUp(engine::Key::Escape)) return;
  if (st.passTime < Scene::ESCAPE_TIME_INTERVAL) return;
  st.passTime = 0;
  Scene::Escape();
}

}  // namespace

void Scene::Lock(bool enableCurtain, const std::string& message) {
  LockCurtains(true);
  SvcModule::Core::ScreenLock::Lock(enableCurtain, message);
  SceneState::Get().isLocked = true;
}

void Scene::Unlock() {
  LockCurtains(false);
  SvcModule::Core::ScreenLock::Unlock();
  SceneState::Get().isLocked = false;
}

bool Scene::IsLocked() { return SceneState::Get().isLocked; }
void Scene::SetIsLocked(bool locked) { SceneState::Get().isLocked = locked; }

bool Scene::EnableAndroidEscapeEvent() { return SceneState::Get().enableAndroidEscapeEvent; }

void Scene::SetEnableAndroidEscapeEvent(bool enable) {
  auto& st = SceneState::Get();
  if (st.escapeHook) {
    st.app.RemoveHook(st.escapeHook);
    st.escapeHook = 0;
  }
  if (enable) {
    st.app.Service<engine::InputService>();  // the key state the poll reads
    st.escapeHook = st.app.AddHook(engine::Phase::Input, &OnAndroidEscape, kEscapeHookOrder);
  }
  st.enableAndroidEscapeEvent = enable;
}

float Scene::passTime() { return SceneState::Get().passTime; }

void Scene::Escape() {
  engine::Object* target = CurrentPopup();
  if (!target) target = CurrentScene();
  if (!target) {
    SvcPlatform::Diagnostics::Debugger::Warning("Escape : Does not response any scene or popup.");
    return;
  }
  target->SendMessage("OnEscape");
}

}  // namespace scene
