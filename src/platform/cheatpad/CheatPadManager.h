#pragma once
// The developer's cheat pad: one window, made once the profile's user level carries the
// developer flag, opened by a held gesture. Every operation that needs the window warns
// "CheatPadObject is null" and does nothing while there is none, so the calls are harmless
// on a player's device.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "src/foundation/core/AtomicEvent.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace platform {

class CheatPadObject;
class ICheatPadInitializer;
class ICheatPadViewCreator;

class CheatPadManager : public foundation::Singleton<CheatPadManager> {
 public:
  static constexpr const char* kTemplateName = "CheatPadObject";

  engine::Ref<CheatPadObject> cheatPadObject;
  std::shared_ptr<ICheatPadInitializer> tempInitializer;
  foundation::AtomicEvent<CheatPadObject*> onCreateCheatPadObject;

  // Start-up hook: from now on each setting of the user level with the developer flag
  // makes the window if there is none. Registering again replaces the earlier hook.
  static void CreateCheatPadManager();
  // Runs CreateCheatPadManager before the first scene loads; the id is for LoadPhases::Unregister.
  static int RegisterStartup();
  // Test isolation: drops the hook and the instance.
  static void ResetForTesting();

  void DoCreateCheatPadManager();
  bool HasCheatPad() const;
  void AddCheatPadView(const std::shared_ptr<ICheatPadViewCreator>& creator, const std::optional<std::string>& removeKey,
                       bool isOn);
  void RemoveCheatPadView(const std::optional<std::string>& removeKey);
  void OpenCheatPad();
  void CloseCheatPad();
  void OnGestureAccepted() { OpenCheatPad(); }
  void OnClickClose() { CloseCheatPad(); }
  void RegisterOnCreateCheatPadObject(const std::function<void(CheatPadObject*)>& afterCreateEvent);
  std::shared_ptr<ICheatPadInitializer> Initializer() const;
  void SetInitializer(std::shared_ptr<ICheatPadInitializer> initializer);
  bool IsActive() const;
  void ActivateGestureDetector(bool activate);

 private:
  inline static int userLvToken_ = 0;
};

}  // namespace platform
