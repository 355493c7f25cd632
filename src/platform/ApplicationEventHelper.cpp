#include "src/platform/ApplicationEventHelper.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TypeNames.h"
#include "src/platform/ApplicationEventBehaviour.h"
#include "src/platform/FlagText.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct EventState final : engine::AppService {
  explicit EventState(engine::App&) {}
  std::vector<std::weak_ptr<IApplicationEventListener>> listeners;
  std::vector<std::weak_ptr<IGuiListener>> guiListeners;
};

EventState& S() { return engine::App::Current().Service<EventState>(); }

template <class T>
bool Holds(const std::vector<std::weak_ptr<T>>& list, const T* raw) {
  return std::any_of(list.begin(), list.end(), [raw](const std::weak_ptr<T>& w) {
    auto p = w.lock();
    return p && p.get() == raw;
  });
}

template <class T>
void Add(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& listener) {
  std::erase_if(list, [](const std::weak_ptr<T>& w) { return w.expired(); });
  if (listener && !Holds(list, listener.get())) list.push_back(listener);
}

template <class T>
void Remove(std::vector<std::weak_ptr<T>>& list, const T* raw) {
  std::erase_if(list, [raw](const std::weak_ptr<T>& w) {
    auto p = w.lock();
    return !p || p.get() == raw;
  });
}

void FanOut(const std::string& event, const std::function<void(IApplicationEventListener&)>& call) {
  Debugger::Verbose("ApplicationEventHelper." + event + " : START");
  // A sorted copy: listeners added or removed meanwhile take effect from the next event.
  std::vector<std::shared_ptr<IApplicationEventListener>> sorted;
  for (auto& w : S().listeners)
    if (auto p = w.lock()) sorted.push_back(std::move(p));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->callbackOrder() - b->callbackOrder() < 0; });
  for (auto& listener : sorted) {
    Debugger::Verbose("ApplicationEventHelper." + event + " : " + foundation::FullTypeName(typeid(*listener)));
    call(*listener);
  }
  Debugger::Verbose("ApplicationEventHelper." + event + " : END");
}

}  // namespace

void ApplicationEventHelper::Initialize() {
  Debugger::Verbose("ApplicationEventHelper.Initialize : creating " + std::string(kObjectName));
  engine::Object* object = engine::Object::Create(kObjectName);
  object->AddComponent<ApplicationEventBehaviour>();
  engine::Object::DontDestroyOnLoad(object);
}

void ApplicationEventHelper::AddListener(const std::shared_ptr<IApplicationEventListener>& listener) { Add(S().listeners, listener); }
void ApplicationEventHelper::RemoveListener(const std::shared_ptr<IApplicationEventListener>& listener) {
  Remove(S().listeners, listener.get());
}
void ApplicationEventHelper::RemoveListener(const IApplicationEventListener* listener) { Remove(S().listeners, listener); }
void ApplicationEventHelper::AddGuiListener(const std::shared_ptr<IGuiListener>& listener) { Add(S().guiListeners, listener); }
void ApplicationEventHelper::RemoveGuiListener(const std::shared_ptr<IGuiListener>& listener) {
  Remove(S().guiListeners, listener.get());
}
void ApplicationEventHelper::RemoveGuiListener(const IGuiListener* listener) { Remove(S().guiListeners, listener); }

void ApplicationEventHelper::FanOutFocus(bool focused) {
  FanOut(std::string("OnApplicationFocus(") + Flag(focused) + ")", [focused](IApplicationEventListener& l) { l.OnFocusChanged(focused); });
}

void ApplicationEventHelper::FanOutPause(bool paused) {
  FanOut(std::string("OnApplicationPause(") + Flag(paused) + ")", [paused](IApplicationEventListener& l) { l.OnPauseChanged(paused); });
}

void ApplicationEventHelper::FanOutQuit() {
  FanOut("OnApplicationQuit", [](IApplicationEventListener& l) { l.OnQuitting(); });
}

void ApplicationEventHelper::FanOutGui() {
  std::vector<std::shared_ptr<IGuiListener>> live;
  for (auto& w : S().guiListeners)
    if (auto p = w.lock()) live.push_back(std::move(p));
  for (auto& l : live) l->OnGuiEvent();
}

size_t ApplicationEventHelper::ListenerCount() {
  size_t n = 0;
  for (auto& w : S().listeners)
    if (!w.expired()) ++n;
  return n;
}

}  // namespace platform
