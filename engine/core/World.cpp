#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Console.h"

namespace engine {

World::~World() { DestroyAll(); }

void World::DestroyAll() {
  // OnDestroy may make new objects; keep going until the world is empty.
  while (!roots_.empty()) DestroyNow(roots_.back());
  pendingObjects_.clear();
  pendingComponents_.clear();
  delayed_.clear();
}

Object* World::CreateObject(const std::string& name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object(this, name));
  Object* o = owned.get();
  o->instanceId_ = NextInstanceId();
  o->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  roots_.push_back(o);
  if (parent) o->SetParent(parent, false);
  return o;
}

void World::MarkDestroying(Object* o) {
  o->destroying_ = true;
  for (auto& c : o->components()) c->destroying_ = true;
  for (Transform* t : o->transform().children()) MarkDestroying(t->gameObject());
}

void World::Destroy(Object* object, double delay, double now) {
  if (!object || object->destroying_) return;
  if (delay > 0) {
    delayed_.emplace_back(now + delay, Ref<Object>(object));
    return;
  }
  MarkDestroying(object);
  pendingObjects_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  pendingComponents_.push_back(component);
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  MarkDestroying(object);
  DestroyNow(object);
}

void World::DestroySceneObjects() {
  std::vector<Ref<Object>> doomed;
  for (Object* r : roots_)
    if (!r->persistent_) doomed.emplace_back(r);
  for (auto& r : doomed)
    if (r) DestroyImmediate(r.get());
}

Object* World::Find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    std::string first = nameOrPath.substr(0, slash);
    for (Object* r : roots_)
      if (r->activeInHierarchy() && r->name() == first)
        if (Transform* t = r->transform().Find(nameOrPath.substr(slash + 1)))
          if (t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (o->name() == nameOrPath) return o;
    auto& kids = o->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  return nullptr;
}

void World::OnAttached(Component* c) {
  c->slot_ = components_.size();
  components_.push_back(c);
  unstarted_.emplace_back(c->slot_, c);
  for (int call = 0; call < 3; ++call)
    if (c->frameCalls_ & (1 << call)) {
      c->frameSlots_[call] = frameLists_[call].size();
      frameLists_[call].push_back(c);
    }
  if (c->object_->activeInHierarchy()) OnComponentActiveChanged(c, c->enabled_);
}

void World::OnComponentActiveChanged(Component* c, bool nowActive) {
  Ref<Component> alive(c);
  if (!c->awoken_ && c->object_->activeInHierarchy()) {
    c->awoken_ = true;
    CallbackGuard::Run(c, "Awake", [c] { c->Awake(); });
    if (!alive) return;
    nowActive = nowActive && c->isActiveAndEnabled();
  }
  if (nowActive && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    CallbackGuard::Run(c, "OnEnable", [c] { c->OnEnable(); });
  } else if (!nowActive && c->enabledCalled_) {
    c->enabledCalled_ = false;
    for (auto& l : disableListeners_) l(c);
    CallbackGuard::Run(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void World::RootsChanged(Object* object, Object* oldParent, Object* newParent) {
  if (!oldParent && newParent) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  } else if (oldParent && !newParent) {
    roots_.push_back(object);
  }
}

void World::RunStarts() {
  if (unstarted_.empty()) return;
  ++iterating_;
  // Components made during this pass wait for the next frame, as their slots tell; one
  // enabled by another's Start later in creation order still starts in this pass.
  const size_t n = components_.size();
  for (size_t i = 0; i < unstarted_.size() && unstarted_[i].first < n; ++i) {
    Component* c = unstarted_[i].second;
    if (!c || c->started_ || c->destroying_ || !c->enabledCalled_) continue;
    c->started_ = true;
    unstarted_[i].second = nullptr;
    CallbackGuard::Run(c, "Start", [c] { c->Start(); });
  }
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                  [](const std::pair<size_t, Component*>& e) { return e.second == nullptr; }),
                   unstarted_.end());
  --iterating_;
}

void World::RunFrameCall(FrameCall call) {
  static constexpr const char* kNames[] = {"FixedUpdate", "Update", "LateUpdate"};
  ++iterating_;
  const std::vector<Component*>& list = frameLists_[call];
  size_t n = list.size();  // components added meanwhile wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enabledCalled_) continue;
    CallbackGuard::Run(c, kNames[call], [c, call] {
      switch (call) {
        case kFixedUpdateCall: c->FixedUpdate(); break;
        case kUpdateCall: c->Update(); break;
        case kLateUpdateCall: c->LateUpdate(); break;
      }
    });
  }
  --iterating_;
}

void World::RunFixedUpdate() { RunFrameCall(kFixedUpdateCall); }
void World::RunUpdate() { RunFrameCall(kUpdateCall); }
void World::RunLateUpdate() { RunFrameCall(kLateUpdateCall); }

void World::ForEachComponent(const std::function<void(Component*)>& fn) {
  ++iterating_;
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]) fn(c);
  --iterating_;
}

void World::FlushDestroys(double now) {
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].first <= now) {
      Ref<Object> o = delayed_[i].second;
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (o && !o->destroying_) {
        MarkDestroying(o.get());
        pendingObjects_.push_back(o.get());
      }
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto comps = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Component* c : comps) {
      // A component that went with its object has a dead token already.
      if (c->lifeToken()) DestroyComponentNow(c);
    }
    auto objs = std::move(pendingObjects_);
    pendingObjects_.clear();
    std::vector<Ref<Object>> refs(objs.begin(), objs.end());
    for (auto& r : refs)
      if (r) DestroyNow(r.get());
  }
  // Every pass skips nulls, so the lists are compacted only once the dead are a good part
  // of them: a frame that loses a few blocks does not walk every component.
  if (deadComponents_ > 64 + components_.size() / 4 && iterating_ == 0) CompactComponents();
}

void World::DestroyComponentNow(Component* c) {
  if (!c->lifeToken()) return;
  c->destroying_ = true;
  Object* o = c->object_;
  bool wasEnabled = c->enabledCalled_;
  if (wasEnabled) {
    c->enabledCalled_ = false;
    for (auto& l : disableListeners_) l(c);
    CallbackGuard::Run(c, "OnDisable", [c] { c->OnDisable(); });
  }
  for (auto& l : destroyListeners_) l(c);
  if (c->awoken_) CallbackGuard::Run(c, "OnDestroy", [c] { c->OnDestroy(); });
  ForgetComponent(c);
  c->KillLifeToken();
  auto& list = o->components_;
  for (auto li = list.begin(); li != list.end(); ++li)
    if (li->get() == c) {
      auto owned = std::move(*li);
      list.erase(li);
      break;
    }
}

void World::DestroyNow(Object* object) {
  if (!object->lifeToken()) return;
  MarkDestroying(object);
  // Disable the whole subtree first, then destroy it bottom-up.
  std::vector<Object*> subtree;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (Transform* t : o->transform().children()) stack.push_back(t->gameObject());
  }
  for (Object* o : subtree)
    for (auto& c : o->components_)
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        for (auto& l : disableListeners_) l(c.get());
        CallbackGuard::Run(c.get(), "OnDisable", [&c] { c->OnDisable(); });
      }
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    Object* o = *it;
    for (auto& c : o->components_) {
      for (auto& l : destroyListeners_) l(c.get());
      if (c->awoken_) CallbackGuard::Run(c.get(), "OnDestroy", [&c] { c->OnDestroy(); });
    }
  }
  // Detach and free.
  if (object->transform().parent()) {
    object->transform().DetachFromParent();
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  }
  for (Object* o : subtree) {
    for (auto& c : o->components_) {
      ForgetComponent(c.get());
      c->KillLifeToken();
    }
    o->KillLifeToken();
  }
  std::vector<std::unique_ptr<Object>> freed;
  for (Object* o : subtree) {
    size_t i = o->worldIndex_;
    freed.push_back(std::move(objects_[i]));
    if (i + 1 != objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->worldIndex_ = i;
    }
    objects_.pop_back();
  }
  // The subtree goes as a whole: drop its inner links before freeing.
  for (auto& f : freed) f->transform_.children_.clear();
}

void World::ForgetComponent(Component* c) {
  CallbackGuard::Forget(c);
  if (c->slot_ < components_.size() && components_[c->slot_] == c) {
    components_[c->slot_] = nullptr;
    ++deadComponents_;
  }
  for (int call = 0; call < 3; ++call) {
    auto& list = frameLists_[call];
    size_t slot = c->frameSlots_[call];
    if (slot < list.size() && list[slot] == c) list[slot] = nullptr;
  }
  if (!c->started_) {
    auto at = std::lower_bound(unstarted_.begin(), unstarted_.end(), c->slot_,
                               [](const std::pair<size_t, Component*>& e, size_t slot) { return e.first < slot; });
    if (at != unstarted_.end() && at->second == c) at->second = nullptr;
  }
}

void World::CompactComponents() {
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
  size_t keep = 0;
  for (auto& e : unstarted_)
    if (e.second && !e.second->started_) unstarted_[keep++] = {e.second->slot_, e.second};
  unstarted_.resize(keep);
  for (int call = 0; call < 3; ++call) {
    auto& list = frameLists_[call];
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (size_t i = 0; i < list.size(); ++i) list[i]->frameSlots_[call] = i;
  }
  deadComponents_ = 0;
}

}  // namespace engine
