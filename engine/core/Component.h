#pragma once
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class Transform;
class World;

enum class SendMessageOptions { DontRequireReceiver = 0, RequireReceiver = 1 };

// Base of every behaviour. Lifecycle: Awake runs inside AddComponent, OnEnable when it
// becomes enabled in an active hierarchy, Start before its first Update, OnDestroy at
// the end of the frame that destroyed it.
class Component : public Tracked {
 public:
  using MessageHandler = std::function<std::any(const std::any&)>;

  Component() = default;
  ~Component() override = default;

  Object* gameObject() const { return object_; }
  Transform& transform() const;
  int GetInstanceID() const { return instanceId_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // True from Destroy until the end of the frame, when the component is gone.
  bool isDestroying() const { return destroying_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  std::any SendMessage(const std::string& message, const std::any& arg = {},
                       SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

  // Message dispatch, used by Object::SendMessage.
  bool HandlesMessage(const std::string& message) const { return handlers_.count(message) != 0; }
  std::any Receive(const std::string& message, const std::any& arg);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  // Registers a handler for a message name. The member may take nothing, a
  // `const std::any&`, or one typed argument (taken out of the any; a mismatch logs an
  // error and the handler is not called), and may return nothing, a std::any or a value.
  template <class C, class R, class... Args>
  void Handle(const std::string& message, R (C::*fn)(Args...));
  void HandleWith(const std::string& message, MessageHandler handler) { handlers_[message] = std::move(handler); }

 public:
  static void ReportBadArgument(const std::string& message, const char* expected, const std::any& got);

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  int instanceId_ = 0;
  size_t slot_ = 0;  // index in World::components_
  // Which per-frame callbacks the concrete type overrides (FrameCall bits), and where the
  // component stands in World's list of each: the world calls only those.
  unsigned char frameCalls_ = 0xff;
  size_t frameSlots_[3] = {0, 0, 0};
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroying_ = false;
  std::unordered_map<std::string, MessageHandler> handlers_;
};

// The per-frame callbacks, as bits of Component::frameCalls_ and indexes of World's lists.
enum FrameCall : unsigned char { kFixedUpdateCall = 0, kUpdateCall = 1, kLateUpdateCall = 2 };

namespace detail {
// A callback counts as overridden when some class between Component and T declares it;
// one hidden from here (private or protected) counts too, so nothing is ever skipped.
template <class T>
constexpr bool kKeepsFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
constexpr bool kKeepsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
constexpr bool kKeepsLateUpdate =
    requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
}  // namespace detail

template <class T>
constexpr unsigned char FrameCallsOf() {
  return static_cast<unsigned char>((detail::kKeepsFixedUpdate<T> ? 0 : 1 << kFixedUpdateCall) |
                                    (detail::kKeepsUpdate<T> ? 0 : 1 << kUpdateCall) |
                                    (detail::kKeepsLateUpdate<T> ? 0 : 1 << kLateUpdateCall));
}

namespace detail {
template <class... Ts> struct FirstOf { using type = void; };
template <class T, class... Ts> struct FirstOf<T, Ts...> { using type = T; };

template <class C, class R, class... Args>
std::any InvokeHandler(C* self, R (C::*fn)(Args...), const std::string& message, const std::any& arg,
                       void (*report)(const std::string&, const char*, const std::any&)) {
  if constexpr (sizeof...(Args) == 0) {
    if constexpr (std::is_void_v<R>) {
      (self->*fn)();
      return {};
    } else {
      return std::any((self->*fn)());
    }
  } else {
    using A = std::decay_t<typename FirstOf<Args...>::type>;
    if constexpr (std::is_same_v<A, std::any>) {
      if constexpr (std::is_void_v<R>) {
        (self->*fn)(arg);
        return {};
      } else {
        return std::any((self->*fn)(arg));
      }
    } else {
      const A* value = std::any_cast<A>(&arg);
      if (!value) {
        report(message, typeid(A).name(), arg);
        return {};
      }
      if constexpr (std::is_void_v<R>) {
        (self->*fn)(*value);
        return {};
      } else {
        return std::any((self->*fn)(*value));
      }
    }
  }
}
}  // namespace detail

template <class C, class R, class... Args>
void Component::Handle(const std::string& message, R (C::*fn)(Args...)) {
  static_assert(sizeof...(Args) <= 1, "a message handler takes at most one argument");
  C* self = static_cast<C*>(this);
  handlers_[message] = [self, fn, message](const std::any& arg) -> std::any {
    return detail::InvokeHandler(self, fn, message, arg, &Component::ReportBadArgument);
  };
}

}  // namespace engine
