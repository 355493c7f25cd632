#include "engine/core/Object.h"

#include "engine/core/App.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Console.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World* world, std::string name) : world_(world), name_(std::move(name)), transform_(this) {}
Object::~Object() = default;

Object* Object::Create(const std::string& name, Object* parent) {
  return App::Current().world().CreateObject(name, parent);
}

void Object::Destroy(Object* object, double delay) {
  if (!object) return;
  App::Current().world().Destroy(object, delay, App::Current().time().time);
}

void Object::Destroy(Component* component) {
  if (component) App::Current().world().Destroy(component);
}

void Object::DestroyImmediate(Object* object) {
  if (object) App::Current().world().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  Object* root = object->transform().root()->gameObject();
  root->persistent_ = true;
}

Object* Object::Find(const std::string& nameOrPath) { return App::Current().world().Find(nameOrPath); }

Object* Object::parent() const { return transform_.parent() ? transform_.parent()->gameObject() : nullptr; }

void Object::SetParent(Object* parent, bool worldPositionStays) {
  transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent() || parent()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroying_ && !now) continue;
    world_->OnComponentActiveChanged(c, now && c->enabled_);
  }
  auto children = transform_.children();
  for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy();
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  c->instanceId_ = world_->NextInstanceId();
  components_.push_back(std::move(component));
  world_->OnAttached(c);
}

bool Object::DeliverMessage(const std::string& message, const std::any& arg, std::any& result) {
  if (!activeInHierarchy_) return false;
  bool received = false;
  Ref<Object> self(this);
  for (size_t i = 0; i < components_.size() && self; ++i) {
    Component* c = components_[i].get();
    if (!c->HandlesMessage(message)) continue;
    received = true;
    std::any r;
    CallbackGuard::Run(c, message.c_str(), [&] { r = c->Receive(message, arg); });
    if (r.has_value()) result = std::move(r);
  }
  return received;
}

std::any Object::SendMessage(const std::string& message, const std::any& arg, SendMessageOptions options) {
  std::any result;
  bool received = DeliverMessage(message, arg, result);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Console::LogError("SendMessage " + message + " has no receiver! (object \"" + name_ + "\")");
  return result;
}

void Object::BroadcastInto(const std::string& message, const std::any& arg, bool& received) {
  if (!activeInHierarchy_) return;
  std::any ignored;
  if (DeliverMessage(message, arg, ignored)) received = true;
  std::vector<Ref<Object>> kids;
  for (Transform* t : transform_.children()) kids.emplace_back(t->gameObject());
  for (auto& k : kids)
    if (k) k->BroadcastInto(message, arg, received);
}

void Object::BroadcastMessage(const std::string& message, const std::any& arg, SendMessageOptions options) {
  bool received = false;
  BroadcastInto(message, arg, received);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Console::LogError("BroadcastMessage " + message + " has no receiver! (object \"" + name_ + "\")");
}

void Object::SendMessageUpwards(const std::string& message, const std::any& arg, SendMessageOptions options) {
  bool received = false;
  std::any ignored;
  for (Object* o = this; o; o = o->parent())
    if (o->DeliverMessage(message, arg, ignored)) received = true;
  if (!received && options == SendMessageOptions::RequireReceiver)
    Console::LogError("SendMessageUpwards " + message + " has no receiver! (object \"" + name_ + "\")");
}

}  // namespace engine
