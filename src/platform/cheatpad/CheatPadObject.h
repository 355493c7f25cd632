#pragma once
// The cheat pad window: a root shown while the pad is open, a tab bar of one toggle
// group, the area the tabs' views fill, and the gesture detectors, which sit outside the
// root so that they listen while the pad is closed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasScaler;
class RectTransform;
class ToggleGroup;
}  // namespace engine::ui

namespace platform {

class CheatPadTabView;
class ICheatPadInitializer;
class ICheatPadViewCreator;

struct CheatViewInfo {
  std::optional<std::string> removeKey;  // none for the default tabs
  engine::Ref<engine::Object> view;
  engine::Ref<CheatPadTabView> tab;
};

class CheatPadObject : public engine::Component {
 public:
  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::ui::ToggleGroup> toggleGroup;
  engine::Ref<engine::ui::RectTransform> viewParent;
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;
  std::vector<CheatViewInfo> cheatViewInfos;
  bool isInitialized = false;
  std::shared_ptr<ICheatPadInitializer> Initializer;

  void AddCheatPadView(const std::shared_ptr<ICheatPadViewCreator>& creator, const std::optional<std::string>& removeKey,
                       bool isOn);
  void RemoveCheatPadView(const std::optional<std::string>& removeKey);
  void RemoveCheatPadView(const CheatViewInfo& viewInfo);
  // Opens the pad for a developer; the first opening adds the default tabs.
  void OnGestureAccepted();
  void OnClickClose();
  void Initialize();
  bool IsActive() const;
  // Enables or disables every detector in the window, hidden ones too.
  void ActivateGestureDetector(bool activate);
};

}  // namespace platform
