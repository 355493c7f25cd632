#pragma once
// The director every screen goes through. The loaded engine scene holds three roots,
// "GameScene", "PopupWnd" and "UIOverlay"; each direct child of a root is a member (a
// scene, a popup, an overlay) with a handler component, a child "cam" with its camera and
// a child "curtain" with a box collider that swallows input meant for what lies below.
// The director shows and hides members, drives their cameras and curtains, and calls
// their handlers by message name with one untyped parameter.
//
// One scene is current at a time; changes run as routines in two halves framed by a
// transition. Popups stand on a stack, each entry with a queue of popups waiting to take
// its place. Everything here is main-thread only. The director's state belongs to the
// current App, so a new App (a test, a restart) starts from nothing.
#include <any>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/CircularQuene.h"
#include "src/scene/Transition.h"
#include "src/scene/AdGate.h"

namespace engine {
class Camera;
class BoxCollider;
}  // namespace engine

namespace scene {

// An axis-aligned box in world units.
struct Bounds {
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Vec3 min() const { return center - size * 0.5f; }
  engine::Vec3 max() const { return center + size * 0.5f; }
  void Encapsulate(engine::Vec3 lo, engine::Vec3 hi);
};

using PopupCallback = std::function<void(const std::any& result)>;
using MemberCache = std::map<std::string, engine::Ref<engine::Object>>;

class Scene {
 public:
  static constexpr const char* kGameSceneName = "GameScene";
  static constexpr const char* kPopupWndName = "PopupWnd";
  static constexpr const char* kUIOverlayName = "UIOverlay";
  static constexpr float ESCAPE_TIME_INTERVAL = 1.0f;
  static constexpr int kHistoryCapacity = 10;

  // One entry of the popup stack, with the popups waiting to take its place.
  struct PopupItem {
    engine::Ref<engine::Object> popup;
    bool hasShown = false;
    std::any param;
    PopupCallback callback;
    std::list<PopupItem> queue;

    PopupItem() = default;
    PopupItem(engine::Object* p, std::any prm, PopupCallback cb)
        : popup(p), param(std::move(prm)), callback(std::move(cb)) {}
    // A copy of the entry's own fields; the queue starts empty.
    static PopupItem CopyOf(const PopupItem& other);
    void Append(PopupItem item) { queue.push_back(std::move(item)); }
    bool HasNext() const { return !queue.empty(); }
    // The first waiting popup takes this entry's place; the rest of the queue stays.
    void Next();
    void CopyTo(PopupItem& item) const;
  };

  // ---- scene changes and history ----
  // Starts a change to the named scene and returns; the change's first step runs inside
  // this call. A change asked for while another runs waits for it to end, then runs.
  static void ChangeTo(const std::string& sceneName, std::any param = {});
  // Changes to the newest scene of the history and removes it there; false when empty.
  static bool Back(std::any param = {});
  static void ClearHistory();
  static void AddHistory(const std::string& name);
  static std::vector<std::string> History();  // oldest first
  // Replaces the loaded engine scene, optionally through `loadingScene` ("PASS": none),
  // then changes to `sceneName` in the new one.
  static void ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param,
                                const std::string& loadingScene);
  // Discovers the three roots of the loaded engine scene and fills the member caches.
  static void Init();

  static float SceneChangeTime();
  static void SetSceneChangeTime(float seconds);  // at or below 0 stores 0
  static float LoadingProgress();
  static void SetLoadingProgress(float progress);
  static bool IsSceneChanging();
  static void SetIsSceneChanging(bool changing);
  static float popupBaseDepth();
  static bool moveBackward();
  static engine::Camera* SceneCamera();
  static engine::Object* CurrentScene();
  static engine::Camera* GetCamera(engine::Object* member);
  static const MemberCache& sceneCache();
  static const MemberCache& popupCache();
  static const MemberCache& overlayCache();

  // Sends to the current scene when it carries a T, then to every active popup on the
  // stack (top first) and every active overlay that carries a T; true when any got it.
  template <class T>
  static bool SendMessage(const std::string& messageName, const std::any& param = {},
                          engine::SendMessageOptions options = engine::SendMessageOptions::DontRequireReceiver);

  // ---- transitions ----
  using TransitionMaker = std::function<std::shared_ptr<Transition>(const std::string& name)>;
  // Installs where the table's transitions come from (empty: the transitions module's
  // own TransitionFactory); the table is rebuilt from it.
  static void SetTransitionMaker(TransitionMaker maker);
  // The transition for a change to `sceneName`: the configured one, or the interstitial
  // one for a player who has not paid when an interstitial is due (see the .cpp).
  static std::shared_ptr<Transition> CreateTransition(const std::string& sceneName, bool isEnter);
  static std::string TransitionName();
  static void SetTransitionName(const std::string& name);
  static std::shared_ptr<Transition> FindTransition(const std::string& name);

  // The director's steps that a transition's framing routines run.
  static void WillLeaveStep();
  static void DidLeaveStep(engine::Object* nextScene);
  static void WillEnterStep(const std::any& param);
  static void DidEnterStep();

  // ---- popups ----
  static bool ShowPopup(const std::string& popupName, std::any param = {}, PopupCallback onClose = {});
  static void QueuePopup(const std::string& popupName) { QueuePopup(popupName, {}, {}); }
  static void QueuePopup(const std::string& popupName, std::any param) { QueuePopup(popupName, std::move(param), {}); }
  static void QueuePopup(const std::string& popupName, std::any param, PopupCallback onClose);
  // Closes the current popup and hands `param` to its opener's onClose. Refused (false)
  // while a popup closes or shows, without a current popup, or when `popupName` is not
  // the current popup.
  static bool ClosePopup(const std::string& popupName, std::any param = {});
  static bool IsPopupOpen();
  static bool IsPopupOpen(const std::string& popupName);
  static engine::Object* CurrentPopup();
  static engine::Camera* PopupCamera();
  static bool IsPopupClosing();
  static void SetIsPopupClosing(bool closing);
  static bool IsPopupShowing() { return PopupShowAnimationCount() > 0; }
  static int PopupShowAnimationCount();
  static void SetPopupShowAnimationCount(int count);
  static void ClearQueuePopup();
  static void ClearPopupStack();
  static bool RegistPopup(engine::Object* popupRoot);
  static void ShowInterstitialWithSceneLock(engine::Object* popup, bool isIn,
                                            std::function<void(InterstitialResult)> onClose);
  // Stack depth and the queue lengths, top entry first (for tests and tools).
  static std::vector<std::pair<std::string, int>> PopupStack();

  // ---- overlays ----
  static void ShowOverlay(const std::string& overlayName, std::any param = {});
  static void CloseOverlay(const std::string& overlayName);
  static engine::Camera* TopOverlayCamera();

  // ---- curtains ----
  static engine::Object* GetCurtain(engine::Object* member);
  static void SetCurtain(engine::Object* member, bool isOn);
  static void BlockBanner(engine::Camera* camera);
  static void TurnOnCamera(engine::Object* member, bool isOn);

  // ---- screen lock ----
  static void Lock() { Lock(false, ""); }
  static void Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
  static void Lock(const std::string& message) { Lock(true, message); }
  static void Lock(const char* message) { Lock(true, std::string(message)); }
  static void Lock(bool enableCurtain, const std::string& message);
  static void Unlock();
  static bool IsLocked();
  static void SetIsLocked(bool locked);

  // ---- back key ----
  static bool EnableAndroidEscapeEvent();
  // Attaches (true) or detaches the once-per-frame back-key poll; attaching twice is once.
  static void SetEnableAndroidEscapeEvent(bool enable);
  static float passTime();
  // One back press: "OnEscape" to the current popup, else the current scene.
  static void Escape();

  // ---- events: subscriptions forwarded to GameSceneEvent and PopupEvent; each gives
  // the token to unsubscribe there ----
  static int onSceneEntered(std::function<void()> fn);  // will-enter of a scene
  static int onSceneLeaved(std::function<void()> fn);   // did-leave of a scene
  static int onPopupOpened(std::function<void()> fn);   // will-enter of a popup
  static int onPopupClosed(std::function<void()> fn);   // will-leave of a popup

  // ---- lookups ----
  static engine::Object* FindInChildren(engine::Object* go, const std::string& name);
  template <class T>
  static bool HasHandlerTyped(engine::Object* go) { return GetHandlerTyped<T>(go) != nullptr; }
  template <class T>
  static T* GetHandlerTyped(engine::Object* go);
  template <class T>
  static engine::Object* FindHandler(engine::Object* go);
  static engine::Object* FindSceneRoot(engine::Object* go);
  static bool IsSceneRoot(engine::Object* go);
  static Bounds GetBound(engine::Object* go);
  static Bounds GetRenderBound(engine::Object* go);
  static engine::Vec2 GetCameraSizeInWorldSpace(engine::Camera* camera);
  // False on Adreno graphics chips (their fast blur misdraws), true elsewhere.
  static bool SupportsFastBlur();

  // Fills `cache` from the root named `objName` (see the .cpp); each member is checked
  // for a T handler, cached, deactivated and handed to `eachAction`.
  template <class T>
  static void InitCache(const std::string& objName, MemberCache& cache,
                        const std::function<void(engine::Object*)>& eachAction);

 private:
  static MemberCache& MutableCache(int kind);
  static std::vector<engine::Object*> FindRoots(const std::string& objName);
  static void AssertHandler(bool found, engine::Object* child);
  static void DepthFold(engine::Object* member);
  // Limits the camera of a screen (or popup) `member` to the screens' (popups') depths.
  static void KeepDepthApart(engine::Object* member, bool isPopup);
  static std::vector<engine::Object*> ActiveOverlays();
  static std::vector<engine::Object*> ActiveStackPopups();
};

// ---- template bodies ----

template <class T>
T* Scene::GetHandlerTyped(engine::Object* go) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
engine::Object* Scene::FindHandler(engine::Object* go) {
  for (engine::Object* o = go; o; o = o->parent())
    if (HasHandlerTyped<T>(o)) return o;
  return nullptr;
}

template <class T>
void Scene::InitCache(const std::string& objName, MemberCache& cache,
                      const std::function<void(engine::Object*)>& eachAction) {
  std::vector<engine::Object*> roots = FindRoots(objName);
  if (roots.empty()) return;
  engine::Object* root = roots.front();
  cache.clear();
  std::vector<engine::Object*> children;
  for (engine::Transform* t : root->transform().children()) children.push_back(t->gameObject());
  for (engine::Object* child : children) {
    AssertHandler(HasHandlerTyped<T>(child), child);
    cache[child->name()] = engine::Ref<engine::Object>(child);
    child->SetActive(false);
    if (eachAction) eachAction(child);
  }
}

template <class T>
bool Scene::SendMessage(const std::string& messageName, const std::any& param, engine::SendMessageOptions options) {
  bool sent = false;
  if (engine::Object* scene = CurrentScene(); scene && HasHandlerTyped<T>(scene)) {
    scene->SendMessage(messageName, param, options);
    sent = true;
  }
  for (engine::Object* popup : ActiveStackPopups()) {
    if (!HasHandlerTyped<T>(popup)) continue;
    popup->SendMessage(messageName, param, options);
    sent = true;
  }
  for (engine::Object* overlay : ActiveOverlays()) {
    if (!HasHandlerTyped<T>(overlay)) continue;
    overlay->SendMessage(messageName, param, options);
    sent = true;
  }
  return sent;
}

}  // namespace scene
