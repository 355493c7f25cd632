#pragma once
// Base of scene components of which one instance lives for the whole process. The
// instance is found in the scenes or made as a temporary object; a second component of
// the same type destroys itself. Main thread only.
#include <functional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "src/foundation/core/TypeNames.h"

namespace foundation::detail {

// First component of type T on an active object in the loaded scenes.
template <class T>
T* FindFirstActive() {
  auto* app = engine::App::TryCurrent();
  if (!app) return nullptr;
  for (engine::Object* root : app->world().roots()) {
    if (!root || root->isDestroying()) continue;
    for (T* t : root->GetComponentsInChildren<T>(false)) {
      if (!t->isDestroying() && !t->gameObject()->isDestroying()) return t;
    }
  }
  return nullptr;
}

inline engine::Object* RootOf(engine::Object* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}

}  // namespace foundation::detail

namespace foundation {

template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  static T* Instance() {
    if (!instance_) instance_ = detail::FindFirstActive<T>();
    if (!instance_) {
      std::string name = FullTypeName<T>();
      engine::Console::LogWarning("No instance of " + name + ", a temporary one is created.");
      if (engine::App::TryCurrent()) {
        auto* object = engine::Object::Create("Temp Instance of " + name);
        T* made = object->AddComponent<T>();
        // Awake has normally taken it; a derived Awake that skipped ours has not.
        if (!instance_) instance_ = made;
      }
    }
    if (!instance_) engine::Console::LogError("Problem during the creation of " + FullTypeName<T>());
    return instance_.get();
  }

  // Whether the instance is this component.
  bool IsValid() const {
    T* inst = Instance();
    return inst != nullptr && static_cast<const engine::Component*>(inst) == this;
  }
  void Idle() {}

  // One-time set-up of the instance. Derived components put their set-up here; one
  // that overrides Awake or OnApplicationQuit must call this base's version.
  virtual void Init() {}

  void Awake() override {
    engine::Object::DontDestroyOnLoad(detail::RootOf(gameObject()));
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      engine::Console::LogError("Destory for SingletonBehaviour");
      engine::Object::Destroy(this);
      return;
    }
    instance_ = self;
    Init();
  }

  void OnApplicationQuit() override { instance_.reset(); }

 protected:
  // The instance as it stands, without a look-up.
  static T* CurrentInstance() { return instance_.get(); }

 private:
  inline static engine::Ref<T> instance_;
};

template <class T>
class Singleton {
 public:
  // Made on first access with T's argument-free constructor; kept for the process.
  static T& Instance() {
    if (!instance_) instance_ = new T();
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  // Test isolation: deletes the instance; the next access makes a new one.
  static void DestroyInstanceForTesting() {
    delete instance_;
    instance_ = nullptr;
  }

 private:
  inline static T* instance_ = nullptr;
};

}  // namespace foundation
