#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Owns every object of one App and runs their per-frame callbacks in creation order.
class World {
 public:
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Object* CreateObject(const std::string& name, Object* parent);
  void Destroy(Object* object, double delay, double now);
  void Destroy(Component* component);
  void DestroyImmediate(Object* object);
  // Destroys at once every root object not kept by DontDestroyOnLoad.
  void DestroySceneObjects();
  // Destroys every object, persistent ones too, until none is left (App shutdown).
  void DestroyAll();

  const std::vector<Object*>& roots() const { return roots_; }
  Object* Find(const std::string& nameOrPath) const;
  size_t objectCount() const { return objects_.size(); }
  int NextInstanceId() { return ++lastInstanceId_; }

  // Frame steps, called by App in frame order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Finishes the destroys asked for this frame (and delayed ones that are due).
  void FlushDestroys(double now);
  void ForEachComponent(const std::function<void(Component*)>& fn);

  // Lifecycle plumbing used by Object and Component.
  void OnAttached(Component* component);
  void OnComponentActiveChanged(Component* component, bool nowActive);
  void RootsChanged(Object* object, Object* oldParent, Object* newParent);

  // Called for every component right before its OnDestroy: lets modules (routines,
  // tweens) drop what belongs to it.
  void AddDestroyListener(std::function<void(Component*)> fn) { destroyListeners_.push_back(std::move(fn)); }
  // Called when a component stops being active and enabled (disable or deactivate).
  void AddDisableListener(std::function<void(Component*)> fn) { disableListeners_.push_back(std::move(fn)); }

 private:
  static void MarkDestroying(Object* object);
  void DestroyNow(Object* object);
  void DestroyComponentNow(Component* component);
  void CompactComponents();
  void ForgetComponent(Component* component);
  void RunFrameCall(FrameCall call);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;  // creation order; nulls compacted between frames once many
  // Per FrameCall, the components whose type overrides it, in creation order (nulls as above).
  std::vector<Component*> frameLists_[3];
  // The components not started yet, in creation order, by slot: Start looks only at these
  // instead of every component every frame. An entry turns null when its component goes.
  std::vector<std::pair<size_t, Component*>> unstarted_;
  std::vector<Object*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<std::pair<double, Ref<Object>>> delayed_;
  std::vector<std::function<void(Component*)>> destroyListeners_;
  std::vector<std::function<void(Component*)>> disableListeners_;
  size_t deadComponents_ = 0;  // nulls in components_ since the last compaction
  int lastInstanceId_ = 0;
  int iterating_ = 0;
};

}  // namespace engine
