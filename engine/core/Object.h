#pragma once
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: a name, an active flag, a transform, ordered children and components.
// Made and owned by the current App's World; destroyed at the end of the frame.
class Object : public Tracked {
 public:
  // Makes an object in the current App's world, under `parent` when given.
  static Object* Create(const std::string& name = "GameObject", Object* parent = nullptr);
  // Deferred to the end of the frame (or `delay` scaled seconds later); children go too.
  static void Destroy(Object* object, double delay = 0);
  static void Destroy(Component* component);
  static void DestroyImmediate(Object* object);
  // Keeps a root object (and its subtree) alive when the engine scene changes.
  static void DontDestroyOnLoad(Object* object);
  // First active object with this name, or a "root/child" path; nullptr when none.
  static Object* Find(const std::string& nameOrPath);

  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::string tag;
  int layer = 0;

  int GetInstanceID() const { return instanceId_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroying() const { return destroying_; }
  bool persistent() const { return persistent_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const;
  void SetParent(Object* parent, bool worldPositionStays = true);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    raw->frameCalls_ = FrameCallsOf<T>();
    Attach(std::move(owned));
    return raw;
  }
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every component of this (active) object that handles `message`; the result is
  // the last non-empty one. A required message with no receiver logs an error.
  std::any SendMessage(const std::string& message, const std::any& arg = {},
                       SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same for this object and every active object under it, depth first.
  void BroadcastMessage(const std::string& message, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // This object, then each parent in turn.
  void SendMessageUpwards(const std::string& message, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit Object(World* world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  bool DeliverMessage(const std::string& message, const std::any& arg, std::any& result);
  void BroadcastInto(const std::string& message, const std::any& arg, bool& received);
  void RefreshActiveInHierarchy();

  World* world_;
  std::string name_;
  int instanceId_ = 0;
  size_t worldIndex_ = 0;  // slot in World::objects_
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- template bodies ----

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children())
    for (auto* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent())
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }

}  // namespace engine
