#pragma once
// Base of a scene component of which one instance per type serves the process, made on
// first use on an object named after the type. Unlike foundation::SingletonBehaviour, a
// component that wakes later replaces the instance (the older one is finalised and
// destroyed), and once the instance is destroyed Instance() stays empty, so nothing is
// made again while the process shuts down. OnInitialize runs once per type; OnFinalize
// once per destroyed component. Main thread only.
#include <string>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/foundation/core/TypeNames.h"

namespace scene {

template <class T>
class PersistentSingleton : public engine::Component {
 public:
  // The instance: a live component of the type in the loaded scenes, else a new object
  // "<type name>" with the component. None once the instance was destroyed.
  static T* Instance() {
    if (!destroyed_ && !instance_) {
      if (T* found = foundation::detail::FindFirstActive<T>()) {
        instance_ = found;
      } else if (engine::App::TryCurrent()) {
        T* made = engine::Object::Create(ObjectName())->template AddComponent<T>();
        static_cast<PersistentSingleton*>(made)->Initialize();  // Awake has run it, unless a derived Awake skipped ours
      }
    }
    return destroyed_ ? nullptr : instance_.get();
  }
  static bool IsInstanced() { return static_cast<bool>(instance_); }
  static bool IsInitialized() { return initialized_; }

  // The type's name without its namespace, e.g. "GoogleSignIn".
  static std::string ObjectName() {
    const std::string full = foundation::FullTypeName<T>();
    const auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
  }

  // A fresh process for this type: nothing made, initialised or destroyed yet.
  static void ResetForTesting() {
    instance_ = nullptr;
    initialized_ = false;
    destroyed_ = false;
  }

  // Derived components that override these must call them.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      T* older = instance_.get();
      static_cast<PersistentSingleton*>(older)->Finalize();
      engine::Object::Destroy(older->gameObject());
    }
    instance_ = self;
    if (keepAcrossSceneLoads) engine::Object::DontDestroyOnLoad(gameObject());
    Initialize();
  }

  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) {
      instance_ = nullptr;
      destroyed_ = true;
    }
    Finalize();
  }

 protected:
  // Set in the derived constructor to let the object go with its scene.
  bool keepAcrossSceneLoads = true;

  virtual void OnInitialize() {}
  virtual void OnFinalize() {}

  void Initialize() {
    if (initialized_) return;
    OnInitialize();
    initialized_ = true;
  }

 private:
  void Finalize() {
    if (finalized_) return;
    finalized_ = true;
    OnFinalize();
  }

  bool finalized_ = false;
  inline static engine::Ref<T> instance_;
  inline static bool initialized_ = false;
  inline static bool destroyed_ = false;
};

}  // namespace scene
