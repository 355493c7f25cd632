#include "src/platform/cheatpad/CheatPadManager.h"

#include "engine/app/LoadPhases.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "src/platform/Profile.h"
#include "src/platform/cheatpad/CheatPadObject.h"
#include "src/platform/cheatpad/CheatPadTemplates.h"

namespace platform {

void CheatPadManager::CreateCheatPadManager() {
  CheatPadTemplates::Register();
  if (userLvToken_) Profile::OnCompleteSetUserLv().Unsubscribe(userLvToken_);
  userLvToken_ = Profile::OnCompleteSetUserLv().Subscribe([] {
    if (Profile::IsEnableCheat()) Instance().DoCreateCheatPadManager();
  });
}

int CheatPadManager::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { CreateCheatPadManager(); });
}

void CheatPadManager::ResetForTesting() {
  if (userLvToken_) Profile::OnCompleteSetUserLv().Unsubscribe(userLvToken_);
  userLvToken_ = 0;
  DestroyInstanceForTesting();
}

void CheatPadManager::DoCreateCheatPadManager() {
  if (cheatPadObject) return;
  engine::Console::Log("<color=cyan>CreateCheatPadManager</color>");
  engine::Object* made = engine::Templates::Instantiate(kTemplateName);
  CheatPadObject* window = made ? made->GetComponent<CheatPadObject>() : nullptr;
  if (!window) {
    if (made) engine::Object::Destroy(made);
    return;
  }
  // Shown once so that its parts wake, then closed.
  if (engine::Object* root = window->canvas.get()) {
    root->SetActive(true);
    root->SetActive(false);
  }
  cheatPadObject = window;
  window->Initializer = tempInitializer;
  onCreateCheatPadObject.Raise(window);
}

bool CheatPadManager::HasCheatPad() const {
  if (cheatPadObject) return true;
  engine::Console::LogWarning("CheatPadObject is null");
  return false;
}

void CheatPadManager::AddCheatPadView(const std::shared_ptr<ICheatPadViewCreator>& creator,
                                      const std::optional<std::string>& removeKey, bool isOn) {
  if (HasCheatPad()) cheatPadObject->AddCheatPadView(creator, removeKey, isOn);
}

void CheatPadManager::RemoveCheatPadView(const std::optional<std::string>& removeKey) {
  if (HasCheatPad()) cheatPadObject->RemoveCheatPadView(removeKey);
}

void CheatPadManager::OpenCheatPad() {
  if (HasCheatPad()) cheatPadObject->OnGestureAccepted();
}

void CheatPadManager::CloseCheatPad() {
  if (HasCheatPad()) cheatPadObject->OnClickClose();
}

void CheatPadManager::RegisterOnCreateCheatPadObject(const std::function<void(CheatPadObject*)>& afterCreateEvent) {
  if (!afterCreateEvent) return;
  if (CheatPadObject* window = cheatPadObject.get()) afterCreateEvent(window);
  else onCreateCheatPadObject.Subscribe(afterCreateEvent);
}

std::shared_ptr<ICheatPadInitializer> CheatPadManager::Initializer() const {
  if (CheatPadObject* window = cheatPadObject.get()) return window->Initializer;
  return tempInitializer;
}

void CheatPadManager::SetInitializer(std::shared_ptr<ICheatPadInitializer> initializer) {
  tempInitializer = initializer;
  if (CheatPadObject* window = cheatPadObject.get()) window->Initializer = std::move(initializer);
}

bool CheatPadManager::IsActive() const { return cheatPadObject && cheatPadObject->IsActive(); }

void CheatPadManager::ActivateGestureDetector(bool activate) {
  if (HasCheatPad()) cheatPadObject->ActivateGestureDetector(activate);
}

}  // namespace platform
