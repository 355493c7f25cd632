// The popup stack with its queues, overlays and the input curtains of every member.
#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskManager.h"
#include "src/scene/AdGate.h"
#include "src/scene/IAnimationHandler.h"
#include "src/scene/ObjectExtension.h"
#include "src/scene/PopupEvent.h"
#include "src/scene/Scene.h"
#include "src/scene/SceneState.h"

namespace scene {

using SvcModule::SceneBase::PopupEvent;
using SvcPlatform::Diagnostics::Debugger;

namespace {

engine::Object* Lookup(const MemberCache& cache, const std::string& name) {
  auto it = cache.find(name);
  return it == cache.end() ? nullptr : it->second.get();
}

std::string NameOf(engine::Object* o) { return o ? o->name() : std::string("(none)"); }

bool InterstitialAllowed(engine::Object* popup, bool isEnter) {
  if (!popup || AdGate::PlayerIsRich()) return false;
  AdGate* ads = AdGate::Ads();
  return ads && ads->IsPossibleToShowInterstitial(popup->name(), isEnter);
}

// Once the interstitial has been allowed, the show or close goes on only from its close
// callback, which the advertising manager always calls; asking again first could leave
// the popup waiting for a callback that never comes.
void ShowInterstitialThen(engine::Object* popup, bool isEnter, std::function<void(InterstitialResult)> then) {
  AdGate::Ads()->ShowInterstitial(popup->name(), isEnter, std::move(then));
}

// The curtains of the current scene and of every active overlay.
void SceneAndOverlayCurtains(bool isOn) {
  if (engine::Object* current = Scene::CurrentScene()) Scene::SetCurtain(current, isOn);
  for (auto& [name, overlay] : SceneState::Get().overlayCache) {
    if (overlay && overlay->activeSelf()) Scene::SetCurtain(overlay.get(), isOn);
  }
}

// Runs the popup's own animation on the component that animates it, so the animation
// dies with the popup rather than outliving it on the shared runner.
engine::Routine RunAnimation(engine::Object* popup, bool show) {
  auto* anim = popup ? popup->GetComponent<IAnimationHandler>() : nullptr;
  if (!anim) co_return;
  engine::Routine routine = show ? anim->CoShowAnimation() : anim->CoHideAnimation();
  if (auto* owner = dynamic_cast<engine::Component*>(anim)) {
    engine::RoutineHandle handle = engine::StartRoutine(owner, std::move(routine));
    co_await handle;
  } else {
    co_await std::move(routine);
  }
}

engine::Routine CoShowPopupInternal(engine::Ref<engine::Object> popupRef, std::any param,
                                    engine::Ref<engine::Object> prevPopupRef, bool skipAnim) {
  auto& st = SceneState::Get();
  st.popupShowAnimationCount += 1;
  engine::Object* popup = popupRef.get();
  Debugger::Assert(popup != nullptr, "popup is null");
  engine::Camera* popupCamera = popup ? Scene::GetCamera(popup) : nullptr;
  Debugger::Assert(popupCamera != nullptr, "popupCamera is null");
  if (engine::Object* prevPopup = prevPopupRef.get()) {
    engine::Camera* prevCamera = Scene::GetCamera(prevPopup);
    if (popupCamera && prevCamera) popupCamera->depth = prevCamera->depth + 1;
    Scene::SetCurtain(prevPopup, true);
  } else {
    if (popupCamera) popupCamera->depth = st.popupBaseDepth;
    SceneAndOverlayCurtains(true);
  }
  if (popup) {
    popup->SetActive(true);
    popup->SendMessage("DoDataExchange", {}, engine::SendMessageOptions::RequireReceiver);
    popup->SendMessage("OnEnterPopup", IsNullParam(param) ? std::any(popup) : param,
                       engine::SendMessageOptions::RequireReceiver);
    if (!skipAnim) co_await RunAnimation(popup, true);
  }
  popup = popupRef.get();
  if (popup && st.currentPopup == popup) Scene::SetCurtain(popup, false);
  st.popupShowAnimationCount -= 1;
  if (popup) popup->SendMessage("OnDidEnterPopup");
  PopupEvent::PublishOnDidEnter();
}

void ShowPopupInternal(Scene::PopupItem& item, engine::Object* prevPopup) {
  item.hasShown = true;
  engine::Ref<engine::Object> popup = item.popup;
  Debugger::Verbose(">>>>>>>>>>>>>>> [ " + NameOf(popup.get()) + " ]");
  engine::Ref<engine::Object> prev(prevPopup);
  std::any param = item.param;
  if (InterstitialAllowed(popup.get(), true)) {
    ShowInterstitialThen(popup.get(), true, [popup, param, prev](InterstitialResult) {
      foundation::TaskManager::StartRoutine(CoShowPopupInternal(popup, param, prev, true));
    });
    return;
  }
  foundation::TaskManager::StartRoutine(CoShowPopupInternal(popup, std::move(param), prev, false));
}

engine::Routine CoClosePopupInternal(engine::Ref<engine::Object> popupRef, bool skipAnim, std::function<void()> callback) {
  auto& st = SceneState::Get();
  st.isPopupClosing = true;
  if (engine::Object* popup = popupRef.get()) {
    Scene::SetCurtain(popup, true);
    popup->SendMessage("OnWillLeavePopup");
    if (!skipAnim) co_await RunAnimation(popup, false);
  }
  if (engine::Object* popup = popupRef.get()) popup->SendMessage("OnLeavePopup");
  PopupEvent::PublishOnDidLeave();
  if (engine::Object* popup = popupRef.get()) popup->SetActive(false);
  if (st.popupStack.empty()) {
    SceneAndOverlayCurtains(false);
  } else if (engine::Object* top = st.popupStack.back().popup.get()) {
    Scene::SetCurtain(top, false);
  }
  st.isPopupClosing = false;
  if (callback) callback();
}

void ClosePopupInternal(engine::Object* popup, std::function<void()> callback) {
  auto& st = SceneState::Get();
  Debugger::Assert(!st.isPopupClosing, "Scene.ClosePopup : Another popup is closing.");
  Debugger::Verbose("<<<<<<<<<<<<<<< [ " + NameOf(popup) + " ]");
  engine::Ref<engine::Object> ref(popup);
  if (InterstitialAllowed(popup, false)) {
    ShowInterstitialThen(popup, false, [ref, callback](InterstitialResult) {
      foundation::TaskManager::StartRoutine(CoClosePopupInternal(ref, true, callback));
    });
    return;
  }
  foundation::TaskManager::StartRoutine(CoClosePopupInternal(ref, false, std::move(callback)));
}

bool OnStack(const engine::Object* popup) {
  const auto& stack = SceneState::Get().popupStack;
  return std::any_of(stack.begin(), stack.end(), [popup](const Scene::PopupItem& e) { return e.popup == popup; });
}

}  // namespace

// ---- popups ----

bool Scene::ShowPopup(const std::string& popupName, std::any param, PopupCallback onClose) {
  auto& st = SceneState::Get();
  engine::Object* popup = Lookup(st.popupCache, popupName);
  Debugger::Assert(popup != nullptr, "'" + popupName + "' popup not found.");
  if (!popup) return false;
  Debugger::Assert(!OnStack(popup), "'" + popupName + "' popup aleady shown.");
  st.currentPopup = popup;
  engine::Object* prevPopup = st.popupStack.empty() ? nullptr : st.popupStack.back().popup.get();
  st.popupStack.emplace_back(popup, std::move(param), std::move(onClose));
  // The show may run to its end inside this call and touch the stack, so it works on a
  // copy of the entry and the stored one is marked as shown first.
  st.popupStack.back().hasShown = true;
  PopupItem entry = PopupItem::CopyOf(st.popupStack.back());
  ShowPopupInternal(entry, prevPopup);
  PopupEvent::PublishOnWillEnter();
  return true;
}

void Scene::QueuePopup(const std::string& popupName, std::any param, PopupCallback onClose) {
  auto& st = SceneState::Get();
  engine::Object* popup = Lookup(st.popupCache, popupName);
  Debugger::Assert(popup != nullptr, "'" + popupName + "' popup not found.");
  if (!popup) return;
  Debugger::Assert(!OnStack(popup), "'" + popupName + "' popup aleady shown.");
  if (st.popupStack.empty()) {
    ShowPopup(popupName, std::move(param), std::move(onClose));
    return;
  }
  st.popupStack.back().Append(PopupItem(popup, std::move(param), std::move(onClose)));
}

bool Scene::ClosePopup(const std::string& popupName, std::any param) {
  auto& st = SceneState::Get();
  Debugger::Assert(Lookup(st.popupCache, popupName) != nullptr, "'" + popupName + "' is not exist.");
  if (st.isPopupClosing) {
    Debugger::Warning("Scene.ClosePopup : Another popup is closing.");
    return false;
  }
  if (st.popupShowAnimationCount > 0) {
    Debugger::Warning("Scene.ClosePopup : Another popup is showing.");
    return false;
  }
  engine::Object* current = st.currentPopup.get();
  if (!current) return false;
  // Closing whatever is on top under another popup's name would hand this result to the
  // wrong opener, so a name that is not the current popup's closes nothing.
  if (current->name() != popupName) {
    Debugger::Assert(false, "'" + popupName + "' is not current popup. Current is " + current->name());
    return false;
  }
  const bool onTop = !st.popupStack.empty() && st.popupStack.back().popup == current;
  Debugger::Assert(onTop, "Popup stack piled wrong.");
  if (st.popupStack.empty()) return false;

  PopupItem item = std::move(st.popupStack.back());
  st.popupStack.pop_back();
  engine::Ref<engine::Object> prevPopup = st.popupStack.empty() ? engine::Ref<engine::Object>() : st.popupStack.back().popup;
  PopupItem closed = PopupItem::CopyOf(item);
  if (item.HasNext()) {
    item.Next();
    st.popupStack.push_back(std::move(item));
  }
  st.currentPopup = st.popupStack.empty() ? engine::Ref<engine::Object>() : st.popupStack.back().popup;

  PopupCallback callback = closed.callback;
  ClosePopupInternal(closed.popup.get(), [callback, param, prevPopup] {
    if (callback) callback(param);
    auto& s = SceneState::Get();
    if (!s.popupStack.empty() && !s.popupStack.back().hasShown) {
      s.popupStack.back().hasShown = true;
      PopupItem entry = PopupItem::CopyOf(s.popupStack.back());
      ShowPopupInternal(entry, prevPopup.get());
    }
  });
  PopupEvent::PublishOnWillLeave();
  return true;
}

bool Scene::IsPopupOpen() { return SceneState::Get().currentPopup.get() != nullptr; }

bool Scene::IsPopupOpen(const std::string& popupName) {
  for (const PopupItem& e : SceneState::Get().popupStack)
    if (e.popup && e.popup->name() == popupName) return true;
  return false;
}

engine::Object* Scene::CurrentPopup() { return SceneState::Get().currentPopup.get(); }

engine::Camera* Scene::PopupCamera() {
  engine::Object* current = CurrentPopup();
  Debugger::Assert(current != nullptr, "");
  return current ? GetCamera(current) : nullptr;
}

bool Scene::IsPopupClosing() { return SceneState::Get().isPopupClosing; }
void Scene::SetIsPopupClosing(bool closing) { SceneState::Get().isPopupClosing = closing; }
int Scene::PopupShowAnimationCount() { return SceneState::Get().popupShowAnimationCount; }
void Scene::SetPopupShowAnimationCount(int count) { SceneState::Get().popupShowAnimationCount = count; }

void Scene::ClearQueuePopup() {
  auto& st = SceneState::Get();
  for (auto it = st.popupStack.rbegin(); it != st.popupStack.rend(); ++it) {
    if (it->queue.empty()) continue;
    std::string message = "Deleted Queue Popup!";
    for (const PopupItem& q : it->queue) message += " " + NameOf(q.popup.get());
    Debugger::Assert(false, message);
    it->queue.clear();
  }
}

void Scene::ClearPopupStack() {
  auto& st = SceneState::Get();
  if (st.popupStack.empty()) return;
  std::string message = "UnClosed Popup!";
  for (auto it = st.popupStack.rbegin(); it != st.popupStack.rend(); ++it) message += " " + NameOf(it->popup.get());
  Debugger::Assert(false, message);
  st.popupStack.clear();
}

bool Scene::RegistPopup(engine::Object* popupRoot) {
  if (!popupRoot) return false;
  auto& st = SceneState::Get();
  if (Lookup(st.popupCache, popupRoot->name())) {
    Debugger::Error("'" + popupRoot->name() + "' is already registered.");
    return false;
  }
  st.popupCache[popupRoot->name()] = popupRoot;
  popupRoot->SetActive(false);
  KeepDepthApart(popupRoot, true);
  return true;
}

void Scene::ShowInterstitialWithSceneLock(engine::Object* popup, bool isIn,
                                          std::function<void(InterstitialResult)> onClose) {
  if (!InterstitialAllowed(popup, isIn)) return;
  AdGate::Ads()->ShowInterstitial(popup->name(), isIn, std::move(onClose));
}

std::vector<std::pair<std::string, int>> Scene::PopupStack() {
  std::vector<std::pair<std::string, int>> out;
  const auto& stack = SceneState::Get().popupStack;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    out.emplace_back(NameOf(it->popup.get()), static_cast<int>(it->queue.size()));
  return out;
}

std::vector<engine::Object*> Scene::ActiveStackPopups() {
  std::vector<engine::Object*> out;
  const auto& stack = SceneState::Get().popupStack;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (it->popup && it->popup->activeSelf()) out.push_back(it->popup.get());
  return out;
}

std::vector<engine::Object*> Scene::ActiveOverlays() {
  std::vector<engine::Object*> out;
  for (auto& [name, overlay] : SceneState::Get().overlayCache)
    if (overlay && overlay->activeSelf()) out.push_back(overlay.get());
  return out;
}

// ---- overlays ----

void Scene::ShowOverlay(const std::string& overlayName, std::any param) {
  engine::Object* overlay = Lookup(SceneState::Get().overlayCache, overlayName);
  Debugger::Assert(overlay != nullptr, "'" + overlayName + "' overlay not found.");
  if (!overlay) return;
  overlay->SetActive(true);
  overlay->SendMessage("DoDataExchange", {}, engine::SendMessageOptions::RequireReceiver);
  overlay->SendMessage("OnEnterUIOveray", IsNullParam(param) ? std::any(overlay) : param,
                       engine::SendMessageOptions::RequireReceiver);
  SetCurtain(overlay, false);
}

void Scene::CloseOverlay(const std::string& overlayName) {
  engine::Object* overlay = Lookup(SceneState::Get().overlayCache, overlayName);
  Debugger::Assert(overlay != nullptr, "'" + overlayName + "' overlay not found.");
  if (!overlay) return;
  overlay->SendMessage("OnLeaveUIOveray", {}, engine::SendMessageOptions::RequireReceiver);
  overlay->SetActive(false);
  SetCurtain(overlay, true);
}

engine::Camera* Scene::TopOverlayCamera() {
  engine::Camera* top = nullptr;
  for (engine::Object* overlay : ActiveOverlays()) {
    engine::Camera* cam = GetCamera(overlay);
    if (cam && cam->depth > 0 && (!top || cam->depth > top->depth)) top = cam;
  }
  return top;
}

// ---- curtains ----

engine::Object* Scene::GetCurtain(engine::Object* member) {
  Debugger::Assert(member && SvcModule::Core::ObjectExtension::GetHandler(member) != nullptr, "");
  if (!member) return nullptr;
  engine::Transform* curtain = member->transform().Find("curtain");
  const bool hasBox = curtain && curtain->gameObject()->GetComponent<engine::BoxCollider>();
  Debugger::Assert(hasBox, "");
  return curtain ? curtain->gameObject() : nullptr;
}

void Scene::SetCurtain(engine::Object* member, bool isOn) {
  Debugger::Assert(member != nullptr, "sceneMember is null");
  if (!member) return;
  engine::Object* curtain = GetCurtain(member);
  Debugger::Assert(curtain != nullptr, "curtain is null");
  engine::Camera* cam = GetCamera(member);
  Debugger::Assert(cam != nullptr, "cam is null");
  engine::BoxCollider* box = curtain ? curtain->GetComponent<engine::BoxCollider>() : nullptr;
  Debugger::Assert(box != nullptr, "boxCol is null");
  if (!curtain || !cam || !box) return;
  if (isOn) {
    const float h = 2 * cam->orthographicSize;
    box->size = {h * cam->aspect() * 1.2f, h * 1.2f, 1.2f};
  }
  member->SendMessage("OnCurtainActive", isOn);
  curtain->SetActive(isOn);
}

void Scene::BlockBanner(engine::Camera* camera) {
  Debugger::Assert(camera != nullptr, "");
  if (!camera) return;
  engine::Object* go = camera->gameObject();
  auto* box = go->GetComponent<engine::BoxCollider>();
  if (!box) box = go->AddComponent<engine::BoxCollider>();
  const float h = 2 * camera->orthographicSize;
  box->size = {h * camera->aspect(), h * 0.078125f, 0.1f};
  box->center = {0, -(camera->orthographicSize - 0.0390625f * h), 1};
  box->SetEnabled(true);
}

void Scene::TurnOnCamera(engine::Object* member, bool isOn) {
  if (engine::Camera* cam = SvcModule::Core::ObjectExtension::FindCameraForObject(member)) cam->SetEnabled(isOn);
  if (member) SetCurtain(member, false);
}

}  // namespace scene
