#pragma once
// What the director keeps between calls, owned by the current App so that every App
// begins with no scene, no popups and an empty history.
#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/CircularQuene.h"
#include "src/scene/Scene.h"
#include "src/scene/Transition.h"

namespace scene {

// A parameter that stands for "none": the member itself is handed over instead.
inline bool IsNullParam(const std::any& param) {
  if (!param.has_value() || param.type() == typeid(std::nullptr_t)) return true;
  if (auto* p = std::any_cast<engine::Object*>(&param)) return *p == nullptr;
  return false;
}

class SceneState final : public engine::AppService {
 public:
  explicit SceneState(engine::App& app);
  ~SceneState() override;

  static SceneState& Get();

  engine::App& app;

  engine::Ref<engine::Object> currentScene;
  engine::Ref<engine::Object> currentPopup;
  MemberCache sceneCache;
  MemberCache popupCache;
  MemberCache overlayCache;
  std::vector<Scene::PopupItem> popupStack;  // back() is the top
  CircularQuene<std::string> sceneHistory{Scene::kHistoryCapacity};
  float popupBaseDepth = 0;
  float sceneChangeTime = 1;
  float passTime = 0;
  bool enableAndroidEscapeEvent = false;
  bool moveBackward = false;
  bool allowOverLap = true;
  float loadingProgress = 0;
  bool isLocked = false;
  bool isPopupClosing = false;
  bool isSceneChanging = false;
  int popupShowAnimationCount = 0;

  // Transitions.
  Scene::TransitionMaker transitionMaker;
  std::map<std::string, std::shared_ptr<Transition>> transitionDic;
  std::shared_ptr<Transition> transition;
  bool transitionsBuilt = false;

  // Scene changes are run one at a time; a change asked for while one runs waits here.
  struct ChangeRequest {
    std::string sceneName;
    std::any param;
    bool backward = false;
  };
  std::weak_ptr<char> runningChange;  // held by the live change routine
  std::deque<ChangeRequest> pendingChanges;
  bool ChangeRunning() const { return !runningChange.expired(); }

  int escapeHook = 0;
};

}  // namespace scene
