#include "src/scene/Transition.h"

#include "src/foundation/core/TaskManager.h"
#include "src/scene/Scene.h"

namespace scene {

engine::Routine Transition::TranslateOut(float duration, engine::Object* nextScene) {
  const engine::Ref<engine::Object> next(nextScene);  // may be gone by the time the half ends
  if (needLock) Scene::Lock();
  Scene::WillLeaveStep();
  co_await foundation::TaskManager::StartRoutine(CoTransitionOut(duration));
  Scene::DidLeaveStep(next.get());
  if (needLock) Scene::Unlock();
}

engine::Routine Transition::TranslateIn(float duration, std::any param) {
  if (needLock) Scene::Lock();
  Scene::WillEnterStep(param);
  co_await foundation::TaskManager::StartRoutine(CoTransitionIn(duration));
  Scene::DidEnterStep();
  if (needLock) Scene::Unlock();
}

}  // namespace scene
