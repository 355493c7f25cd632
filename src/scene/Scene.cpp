// Scene changes, history, root discovery, transitions and look-ups. Popups, overlays and
// curtains are in ScenePopups.cpp, the screen lock and back key in SceneLock.cpp.
#include "src/scene/Scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/app/SceneManager.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/foundation/pool/TLPool.h"
#include "src/scene/GameSceneEvent.h"
#include "src/scene/IGameScene.h"
#include "src/scene/IPopupWnd.h"
#include "src/scene/IUIOverlay.h"
#include "src/scene/ObjectExtension.h"
#include "src/scene/PopupEvent.h"
#include "src/scene/SceneState.h"
#include "src/scene/TransitionFactory.h"

namespace scene {

using SvcPlatform::Diagnostics::Debugger;
using SvcModule::SceneBase::GameSceneEvent;

namespace {

// Keys of the transition table. "Interstitial" is the one name that can end up without an entry,
// because MakeTransition puts no HoldTransition in its place.
constexpr const char* kTransitionNames[] = {"Fade",   "Delay",  "Spotlight",   "StarSpotlight",
                                            "HexagonSpotlight", "Custom", "Interstitial"};

// Stands in for a table name that the maker has no transition for: each half simply
// lasts its duration.
class HoldTransition final : public Transition {
 public:
  explicit HoldTransition(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  engine::Routine CoTransitionIn(float duration) override { return Hold(duration); }
  engine::Routine CoTransitionOut(float duration) override { return Hold(duration); }

 private:
  // A duration of zero or less ends at once without giving up a frame. Both halves share this, so
  // the total wait equals the two durations passed in.
  static engine::Routine Hold(float duration) {
    if (duration > 0) co_await engine::WaitSeconds(duration);
  }
  std::string name_;
};

// An installed maker replaces TransitionFactory completely: a null from it is not tried again with
// the factory. Null turns into a HoldTransition for each name but "Interstitial", whose absence
// has to stay visible so that CreateTransition can fall back to the configured transition.
std::shared_ptr<Transition> MakeTransition(SceneState& st, const std::string& name) {
  std::shared_ptr<Transition> made;
  made = st.transitionMaker ? st.transitionMaker(name) : TransitionFactory::Make(name);
  if (!made && name != "Interstitial") made = std::make_shared<HoldTransition>(name);
  if (made) made->needLock = true;
  return made;
}

// Builds the table on first use and again after SetTransitionMaker clears the flag. The configured
// transition starts as a separate "Fade" object, not the one stored in the table, and a rebuild
// puts it back to "Fade" whatever name was selected before.
void EnsureTransitions(SceneState& st) {
  if (st.transitionsBuilt) return;
  st.transitionsBuilt = true;
  st.transitionDic.clear();
  for (const char* name : kTransitionNames) {
    if (auto t = MakeTransition(st, name)) st.transitionDic[name] = t;
  }
  st.transition = MakeTransition(st, "Fade");
}

// Depth-first search by substring, so looking for "GameScene" also collects an object named
// "GameScene2". The search goes on below a match, and an inactive object hides its whole subtree.
// FindRoots therefore counts matches at any depth, not just top-level objects.
void CollectNamed(engine::Object* o, const std::string& part, std::vector<engine::Object*>& out) {
  if (!o || o->isDestroying() || !o->activeInHierarchy()) return;
  if (o->name().find(part) != std::string::npos) out.push_back(o);
  for (engine::Transform* t : o->transform().children()) CollectNamed(t->gameObject(), part, out);
}

engine::Routine CoChange(std::string sceneName, std::any param, std::shared_ptr<char> running);
void RunChange(SceneState::ChangeRequest request);

// A change waits while another one runs; the last one to end starts the next.
void StartChange(SceneState::ChangeRequest request) {
  auto& st = SceneState::Get();
  if (st.ChangeRunning()) {
    st.pendingChanges.push_back(std::move(request));
    return;
  }
  // Nothing runs, yet requests wait: this happens when a running change was stopped from outside
  // and never reached the lines that start the next. The new request joins the back and the oldest
  // goes first. With B waiting and C asked for now, B runs here and C starts when B ends.
  if (!st.pendingChanges.empty()) {
    st.pendingChanges.push_back(std::move(request));
    request = std::move(st.pendingChanges.front());
    st.pendingChanges.pop_front();
  }
  RunChange(std::move(request));
}

void RunChange(SceneState::ChangeRequest request) {
  auto& st = SceneState::Get();
  // Set when the change starts, not when it is asked for. A waiting Back must not alter the
  // direction of the change still running, since DidLeaveStep reads this flag to decide about the
  // history.
  st.moveBackward = request.backward;
  // Going back leaves the flag as it stands; its enter step still clears it.
  if (!request.backward) st.isSceneChanging = true;
  // The routine holds the token for as long as it lives, so a change stopped from outside
  // does not leave the next ones waiting for ever.
  auto running = std::make_shared<char>(0);
  // Recorded before the routine starts, because the first step of CoChange runs inside
  // StartRoutine. A handler called there that asks for another change has to find this one
  // running, so that its request is queued.
  st.runningChange = running;
  foundation::TaskManager::StartRoutine(
      CoChange(std::move(request.sceneName), std::move(request.param), std::move(running)));
}

// Name and parameter are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine CoChange(std::string sceneName, std::any param, std::shared_ptr<char> running) {
  auto& st = SceneState::Get();
  Debugger::Verbose("=============== [ " + sceneName + " ] ===============");
  // Looked up again although ChangeTo has checked the name: a request may have waited while the
  // cache was refilled or the object destroyed, and Back does not check the name at all.
  auto found = st.sceneCache.find(sceneName);
  engine::Object* next = found == st.sceneCache.end() ? nullptr : found->second.get();
  if (!next) {
    Debugger::Error("Scene.ChangeTo : '" + sceneName + "' is gone.");
  } else {
    std::shared_ptr<Transition> transition = Scene::CreateTransition(sceneName, true);
    const float half = st.sceneChangeTime * 0.5f;
    // The leave steps act on the current scene and the enter steps on its successor, so
    // currentScene has to switch exactly between the halves. The first change has nothing to leave
    // and runs only the second half. With a sceneChangeTime of 1, each half gets 0.5.
    if (st.currentScene) co_await transition->TranslateOut(half, next);
    st.currentScene = next;
    co_await transition->TranslateIn(half, param);
  }
  // Requests made during the enter steps, DidEnterStep included, were queued because the token was
  // still held. They are picked up just below, one at a time, in the order they were asked for.
  running.reset();
  if (!st.pendingChanges.empty()) {
    SceneState::ChangeRequest request = std::move(st.pendingChanges.front());
    st.pendingChanges.pop_front();
    RunChange(std::move(request));
  } else if (!next) {
    // Only a change whose target was gone needs this; a completed one had the flag settled by
    // DidEnterStep.
    st.isSceneChanging = false;
  }
}

engine::Routine CoLoadAdditiveScene(std::string name, float minTranstionSec) {
  auto& st = SceneState::Get();
  engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync(name);
  if (op.failed()) {
    Debugger::Error("nextScene IsValid false");
    co_return;
  }
  // Our engine replaces the loaded scene instead of adding to it, so the current scene
  // leaves before the new one is let in rather than after.
  op.SetAllowSceneActivation(false);
  if (minTranstionSec > 0) {
    float elapsed = 0;
    float p = 0;
    // Progress is the slower of elapsed time and real loading, scaled so that 0.9 shows as full.
    // With a minimum of 2 seconds and the load already at 0.9, one second gives p = 0.5 and a
    // shown value of about 0.56; the loop ends once 1.8 seconds have passed.
    while (p < 0.9f) {
      st.loadingProgress = std::clamp(p * 1.11111f, 0.0f, 1.0f);
      co_await engine::NextFrame();
      elapsed += static_cast<float>(engine::Time::deltaTime());
      p = std::min(elapsed / minTranstionSec, op.progress());
    }
  } else {
    co_await engine::WaitUntil([&op] { return op.progress() >= 0.9f; });
  }
  if (st.currentScene) {
    EnsureTransitions(st);
    co_await st.transition->TranslateOut(st.sceneChangeTime * 0.5f, nullptr);
    // Besides dropping the old scene, the empty reference is what makes the next ChangeTo call
    // Init and discover the roots of the newly loaded engine scene.
    st.currentScene.reset();
  }
  op.SetAllowSceneActivation(true);
  if (minTranstionSec > 0) st.loadingProgress = 1;
  co_await engine::WaitUntil([&op] { return op.isDone(); });
  if (op.failed()) {
    Debugger::Error("nextScene IsValid false");
    co_return;
  }
  // Reached only after a successful load; both failure exits leave the pool and the running tweens
  // untouched.
  TLPool::Clear();
  engine::tween::KillAll(true);
}

engine::Routine CoChangeEngineScene(std::string engineSceneName, std::string sceneName, std::any param,
                                    std::string loadingScene) {
  auto& st = SceneState::Get();
  st.isSceneChanging = true;
  if (st.currentScene) {
    auto t = Scene::CreateTransition("", false);
    co_await foundation::TaskManager::StartRoutine(t->CoTransitionOut(0));
  }
  // The loading scene is brought in with a minimum of 0, which skips the progress updates, so the
  // value stays 0 until the load of the real target begins to move it.
  st.loadingProgress = 0;
  if (loadingScene != "PASS") co_await CoLoadAdditiveScene(loadingScene, 0);
  co_await CoLoadAdditiveScene(engineSceneName, 2 * st.sceneChangeTime);
  Debugger::Assert(!st.currentScene, "");
  Scene::ChangeTo(sceneName, param);
  // ChangeTo has already run the first step of the change. With no scene to leave and no other
  // change running, that step sets currentScene before its first wait, so null here means that the
  // change did not start on a scene.
  if (st.currentScene) {
    auto t = Scene::CreateTransition(sceneName, true);
    co_await foundation::TaskManager::StartRoutine(t->CoTransitionOut(0));
  }
}

}  // namespace

// ---- state ----

SceneState::SceneState(engine::App& a) : app(a) {}

// The hook is taken off with the state, so the app does not keep calling it afterwards.
SceneState::~SceneState() {
  if (escapeHook) app.RemoveHook(escapeHook);
}

SceneState& SceneState::Get() { return engine::App::Current().Service<SceneState>(); }

// Works on the corners and then rebuilds centre and size, because growing one side moves the
// centre. On one axis, a box from -1 to 1 that takes in 0 to 5 becomes -1 to 5: centre 2, size 6.
// A box of size zero counts as a point and stays enclosed.
void Bounds::Encapsulate(engine::Vec3 lo, engine::Vec3 hi) {
  engine::Vec3 a = min(), b = max();
  a = {std::min(a.x, lo.x), std::min(a.y, lo.y), std::min(a.z, lo.z)};
  b = {std::max(b.x, hi.x), std::max(b.y, hi.y), std::max(b.z, hi.z)};
  center = (a + b) * 0.5f;
  size = b - a;
}

// ---- popup entries ----

Scene::PopupItem Scene::PopupItem::CopyOf(const PopupItem& other) {
  PopupItem copy(other.popup.get(), other.param, other.callback);
  copy.hasShown = other.hasShown;
  return copy;
}

// Turns an entry A with the queue B, C into B with the queue C. The front is moved into a local
// before the pop, which destroys its list node. An empty queue leaves the entry as it is.
void Scene::PopupItem::Next() {
  if (queue.empty()) return;
  hasShown = false;
  PopupItem front = std::move(queue.front());
  queue.pop_front();
  front.CopyTo(*this);
}

// Leaves the queue of `item` alone; Next depends on this to keep the popups that still wait.
void Scene::PopupItem::CopyTo(PopupItem& item) const {
  item.popup = popup;
  item.param = param;
  item.callback = callback;
  item.hasShown = hasShown;
}

// ---- discovery ----

std::vector<engine::Object*> Scene::FindRoots(const std::string& objName) {
  // InitCache takes the first match. With no match it returns before clearing, so the cache keeps
  // its former members.
  std::vector<engine::Object*> found;
  auto roots = engine::App::Current().world().roots();
  for (engine::Object* root : roots) CollectNamed(root, objName, found);
  Debugger::Assert(found.size() == 1, "Root must be one : " + objName);
  return found;
}

void Scene::AssertHandler(bool found, engine::Object* child) {
  Debugger::Assert(found, "Cant found handler - " + child->name());
}

void Scene::DepthFold(engine::Object* member) {
  auto& st = SceneState::Get();
  if (engine::Camera* cam = GetCamera(member)) st.popupBaseDepth = std::max(st.popupBaseDepth, cam->depth);
}

// Screens and overlays raise popupBaseDepth to their highest camera depth; popups are left out
// because theirs is to start above it. Adding 1 and truncating gives a whole number strictly
// greater than that maximum: 3.5 becomes 4, and 3 becomes 4 too. All members are inactive when
// this returns.
void Scene::Init() {
  auto& st = SceneState::Get();
  InitCache<IGameScene>(kGameSceneName, st.sceneCache, &Scene::DepthFold);
  InitCache<IPopupWnd>(kPopupWndName, st.popupCache, nullptr);
  InitCache<IUIOverlay>(kUIOverlayName, st.overlayCache, &Scene::DepthFold);
  st.popupBaseDepth = std::trunc(st.popupBaseDepth + 1);
  for (const auto& [name, member] : st.sceneCache) KeepDepthApart(member.get(), false);
  for (const auto& [name, member] : st.popupCache) KeepDepthApart(member.get(), true);
}

void Scene::KeepDepthApart(engine::Object* member, bool isPopup) {
  // Every camera would draw the whole world: a popup's camera would draw the screen below
  // again at its own scale (a screen whose camera sees farther shows zoomed behind the
  // popup), and the screen's camera the popup at the screen's. The popups stand nearer
  // than the screens, so the plane halfway between the two roots parts what each draws.
  const engine::Object* screens = engine::Object::Find(kGameSceneName);
  const engine::Object* popups = engine::Object::Find(kPopupWndName);
  engine::Transform* camObject = member ? member->transform().Find("cam") : nullptr;
  engine::Camera* cam = camObject ? camObject->gameObject()->GetComponent<engine::Camera>() : nullptr;
  if (!screens || !popups || !cam) return;
  // With screens at z 0 and popups at z -100 the plane is at -50. A popup camera at -110 gets a
  // far clip of 60, and a screen camera at -10 gets a near clip of -40, so both stop at the plane.
  // When the popup root is not nearer than the screen root, the clips stay as they were.
  const float screenZ = screens->transform().position().z, popupZ = popups->transform().position().z;
  if (!(popupZ < screenZ)) return;
  // A member placed apart from both (a popup far to the side) has nothing to part from.
  const float plane = (screenZ + popupZ) / 2, camZ = cam->transform().position().z;
  if (isPopup != (camZ < plane)) return;
  if (isPopup) cam->farClip = plane - camZ;
  else cam->nearClip = plane - camZ;
}

const MemberCache& Scene::sceneCache() { return SceneState::Get().sceneCache; }
const MemberCache& Scene::popupCache() { return SceneState::Get().popupCache; }
const MemberCache& Scene::overlayCache() { return SceneState::Get().overlayCache; }

// ---- changes ----

void Scene::ChangeTo(const std::string& sceneName, std::any param) {
  auto& st = SceneState::Get();
  // Taken before the flag is raised, so that a refused name can put back the value that fits the
  // changes still running or waiting.
  const bool wasChanging = st.ChangeRunning() || !st.pendingChanges.empty();
  st.isSceneChanging = true;
  // No current scene means the first change or a freshly loaded engine scene. Init deactivates
  // every member it caches, so it must not run while a scene is showing.
  if (!st.currentScene) Init();
  auto found = st.sceneCache.find(sceneName);
  // The name can still be in the cache while the reference has lost its object; both are tested.
  const bool known = found != st.sceneCache.end() && found->second;
  Debugger::Assert(known, "'" + sceneName + "' scene not found.");
  if (!known) {
    st.isSceneChanging = wasChanging;
    return;
  }
  StartChange({sceneName, std::move(param), false});
}

bool Scene::Back(std::any param) {
  auto& st = SceneState::Get();
  if (st.sceneHistory.empty()) return false;
  // The name leaves the history when the request is made, even if the change has to wait. True
  // means only that a change was requested: a name that is no longer cached is reported later by
  // CoChange.
  std::string name = st.sceneHistory.Pop();
  StartChange({std::move(name), std::move(param), true});
  return true;
}

void Scene::ClearHistory() { SceneState::Get().sceneHistory.clear(); }
void Scene::AddHistory(const std::string& name) { SceneState::Get().sceneHistory.Add(name); }
std::vector<std::string> Scene::History() {
  const auto& h = SceneState::Get().sceneHistory;
  return std::vector<std::string>(h.begin(), h.end());
}

void Scene::ChangeEngineScene(const std::string& engineSceneName, const std::string& sceneName, std::any param,
                              const std::string& loadingScene) {
  // Waiting and stacked popups are dropped before the load begins, since they belong to the engine
  // scene that is about to be replaced.
  ClearQueuePopup();
  ClearPopupStack();
  foundation::TaskManager::StartRoutine(CoChangeEngineScene(engineSceneName, sceneName, std::move(param), loadingScene));
}

float Scene::SceneChangeTime() { return SceneState::Get().sceneChangeTime; }
void Scene::SetSceneChangeTime(float seconds) { SceneState::Get().sceneChangeTime = seconds <= 0 ? 0 : seconds; }
float Scene::LoadingProgress() { return SceneState::Get().loadingProgress; }
void Scene::SetLoadingProgress(float progress) { SceneState::Get().loadingProgress = progress; }
bool Scene::IsSceneChanging() { return SceneState::Get().isSceneChanging; }
void Scene::SetIsSceneChanging(bool changing) { SceneState::Get().isSceneChanging = changing; }
float Scene::popupBaseDepth() { return SceneState::Get().popupBaseDepth; }
bool Scene::moveBackward() { return SceneState::Get().moveBackward; }
engine::Object* Scene::CurrentScene() { return SceneState::Get().currentScene.get(); }

engine::Camera* Scene::SceneCamera() {
  engine::Object* current = CurrentScene();
  Debugger::Assert(current != nullptr, "");
  return current ? GetCamera(current) : nullptr;
}

// Needs a handler on the member, a child "cam" and a Camera on that child. The first one missing
// is reported and gives null, so callers have to test the result, as DepthFold does.
engine::Camera* Scene::GetCamera(engine::Object* member) {
  if (!member) {
    Debugger::Assert(false, "Scene.GetCamera sceneMember is null");
    return nullptr;
  }
  const bool hasHandler = SvcModule::Core::ObjectExtension::GetHandler(member) != nullptr;
  Debugger::Assert(hasHandler, "");
  if (!hasHandler) return nullptr;
  engine::Transform* cam = member->transform().Find("cam");
  Debugger::Assert(cam != nullptr, "");
  if (!cam) return nullptr;
  auto* camera = cam->gameObject()->GetComponent<engine::Camera>();
  Debugger::Assert(camera != nullptr, "");
  return camera;
}

// ---- the director's steps inside a change ----

void Scene::WillLeaveStep() {
  // The curtain goes up before the handler is told, so input is already blocked while it reacts.
  // It is lowered again only by DidEnterStep, and only for the scene that is then current.
  engine::Object* current = CurrentScene();
  if (current) {
    SetCurtain(current, true);
    current->SendMessage("OnWillLeaveScene");
  }
  GameSceneEvent::PublishOnWillLeave();
}

void Scene::DidLeaveStep(engine::Object* nextScene) {
  auto& st = SceneState::Get();
  engine::Object* current = st.currentScene.get();
  if (current) {
    // The handler is told while its object is still active; deactivation follows.
    current->SendMessage("OnLeaveScene", {}, engine::SendMessageOptions::RequireReceiver);
    current->SetActive(false);
    // Going from A to B to C leaves the history A, B. Back then takes out B and does not record C,
    // so the next Back leads to A. Changing a scene to itself is recorded only with allowOverLap.
    if (!st.moveBackward && (st.allowOverLap || current != nextScene)) st.sceneHistory.Add(current->name());
  }
  GameSceneEvent::PublishOnDidLeave();
}

void Scene::WillEnterStep(const std::any& param) {
  engine::Object* current = CurrentScene();
  if (current) {
    // Init or an earlier DidLeaveStep left the scene inactive, so it is switched on before its
    // handler is called. DoDataExchange comes before OnEnterScene, and a null parameter is
    // replaced by the scene object itself.
    current->SetActive(true);
    current->SendMessage("DoDataExchange", {}, engine::SendMessageOptions::RequireReceiver);
    current->SendMessage("OnEnterScene", IsNullParam(param) ? std::any(current) : param,
                         engine::SendMessageOptions::RequireReceiver);
  }
  // Saved after the enter handlers, so preferences they wrote are included; those written by
  // subscribers to the event below come after this save.
  engine::Prefs::Save();
  GameSceneEvent::PublishOnWillEnter();
}

void Scene::DidEnterStep() {
  auto& st = SceneState::Get();
  engine::Object* current = st.currentScene.get();
  if (current) {
    current->SendMessage("OnDidEnterScene");
    // With a popup open the curtain stays up, because the scene lies below the popup and must not
    // take its input.
    if (!st.currentPopup) SetCurtain(current, false);
  }
  // A change waiting behind this one keeps the director changing.
  st.isSceneChanging = !st.pendingChanges.empty();
  // Published after the flag is settled, so subscribers read the final state. A change one of them
  // asks for is queued, since CoChange still holds its token.
  GameSceneEvent::PublishOnDidEnter();
}

// ---- transitions ----

void Scene::SetTransitionMaker(TransitionMaker maker) {
  auto& st = SceneState::Get();
  st.transitionMaker = std::move(maker);
  st.transitionsBuilt = false;
  EnsureTransitions(st);
}

std::shared_ptr<Transition> Scene::FindTransition(const std::string& name) {
  auto& st = SceneState::Get();
  EnsureTransitions(st);
  auto it = st.transitionDic.find(name);
  return it == st.transitionDic.end() ? nullptr : it->second;
}

std::shared_ptr<Transition> Scene::CreateTransition(const std::string& sceneName, bool isEnter) {
  auto& st = SceneState::Get();
  EnsureTransitions(st);
  // The configured transition is the answer at every early exit: a rich player, no ad gate, no
  // interstitial due, or no table entry that implements IInterstitialCondition.
  std::shared_ptr<Transition> t = st.transition;
  if (AdGate::PlayerIsRich()) return t;
  AdGate* ads = AdGate::Ads();
  if (!ads) return t;
  // Asked even for a change that is not an entry: the answer may use up a one-shot skip.
  const bool enter = ads->IsPossibleToShowInterstitial(sceneName, true) && isEnter;
  std::string zone = sceneName;
  // When the entry side gives no interstitial, the scene being left is asked about instead, and
  // its name becomes the zone.
  if (!enter) {
    engine::Object* current = st.currentScene.get();
    if (!current || !ads->IsPossibleToShowInterstitial(current->name(), false)) return t;
    zone = current->name();
  }
  auto it = st.transitionDic.find("Interstitial");
  if (it == st.transitionDic.end() || !it->second) return t;
  auto* cond = dynamic_cast<IInterstitialCondition*>(it->second.get());
  if (!cond) return t;
  // The table holds one shared object, so each call overwrites the zone and direction set for the
  // change before.
  cond->SetCond(zone, enter);
  return it->second;
}

std::string Scene::TransitionName() {
  auto& st = SceneState::Get();
  EnsureTransitions(st);
  return st.transition ? st.transition->Name() : "";
}

void Scene::SetTransitionName(const std::string& name) {
  auto& st = SceneState::Get();
  EnsureTransitions(st);
  // Compared by name, so asking for "Fade" while the initial one is configured keeps that separate
  // object and does not switch to the table's. An unknown name leaves the current choice in place.
  if (st.transition && st.transition->Name() == name) return;
  auto it = st.transitionDic.find(name);
  Debugger::Assert(it != st.transitionDic.end(), "");
  if (it == st.transitionDic.end()) return;
  st.transition = it->second;
  Debugger::Verbose("New transition name - " + name);
}

// ---- event forwarding ----

int Scene::onSceneEntered(std::function<void()> fn) { return GameSceneEvent::SubscribeOnWillEnter(std::move(fn)); }
int Scene::onSceneLeaved(std::function<void()> fn) { return GameSceneEvent::SubscribeOnDidLeave(std::move(fn)); }
int Scene::onPopupOpened(std::function<void()> fn) {
  return SvcModule::SceneBase::PopupEvent::SubscribeOnWillEnter(std::move(fn));
}
int Scene::onPopupClosed(std::function<void()> fn) {
  return SvcModule::SceneBase::PopupEvent::SubscribeOnWillLeave(std::move(fn));
}

// ---- look-ups ----

engine::Object* Scene::FindInChildren(engine::Object* go, const std::string& name) {
  // Depth-first, first match wins. `go` itself is compared even when inactive, but inactive
  // children are skipped together with everything below them.
  if (!go) return nullptr;
  if (go->name() == name) return go;
  for (engine::Transform* t : go->transform().children()) {
    engine::Object* child = t->gameObject();
    if (!child->activeInHierarchy()) continue;
    if (engine::Object* hit = FindInChildren(child, name)) return hit;
  }
  return nullptr;
}

engine::Object* Scene::FindSceneRoot(engine::Object* go) { return FindHandler<IGameScene>(go); }
bool Scene::IsSceneRoot(engine::Object* go) { return HasHandlerTyped<IGameScene>(go); }

namespace {
void EncloseRenderers(engine::Object* o, Bounds& b) {
  // Every kind of renderer counts: the tutorial masks frame texts and meshes too.
  for (auto* renderer : o->GetComponentsInChildren<engine::Renderer>(false)) {
    engine::WorldBox box;
    // A renderer that yields no box is passed over, so it cannot stretch the result.
    if (engine::RendererWorldBounds(*renderer, box)) b.Encapsulate(box.min, box.max);
  }
}
void EncloseColliders(engine::Object* o, Bounds& b) {
  for (auto* box : o->GetComponentsInChildren<engine::BoxCollider>(false)) {
    const engine::Rect r = box->WorldBounds();
    b.Encapsulate({r.x, r.y, box->nearZ()}, {r.xMax(), r.yMax(), box->farZ()});
  }
}
}  // namespace

// The box grows from the object's own position, so that point is always enclosed, and the centre
// is returned relative to it. For an object at x 10 with one renderer from 12 to 14, the box runs
// from 10 to 14: size 4, returned centre 2. Add the position before using min() or max() as world
// points.
Bounds Scene::GetBound(engine::Object* go) {
  if (!go) return {};
  const engine::Vec3 origin = go->transform().position();
  Bounds b{origin, {0, 0, 0}};
  EncloseRenderers(go, b);
  EncloseColliders(go, b);
  b.center = b.center - origin;
  return b;
}

// Unlike GetBound, this ignores colliders and leaves the centre in world space.
Bounds Scene::GetRenderBound(engine::Object* go) {
  if (!go) return {};
  Bounds b{go->transform().position(), {0, 0, 0}};
  EncloseRenderers(go, b);
  return b;
}

bool Scene::SupportsFastBlur() {
  std::string device = engine::SystemInfo::graphicsDeviceName();
  // Lower-cased so that the substring test ignores the case of the reported name. The unsigned
  // char parameter matters, because tolower is undefined for negative char values.
  std::transform(device.begin(), device.end(), device.begin(), [](unsigned char c) { return std::tolower(c); });
  return device.find("adreno") == std::string::npos;
}

engine::Vec2 Scene::GetCameraSizeInWorldSpace(engine::Camera* camera) {
  if (!camera) return {};
  // orthographicSize is half the visible height: a size of 5 with an aspect of 1.5 gives 15 by 10.
  const float h = 2 * camera->orthographicSize;
  return {h * camera->aspect(), h};
}

}  // namespace scene
