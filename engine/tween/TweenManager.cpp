#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"

namespace engine::tween {

TweenManager::TweenManager(App& app) : app_(app) {
  hook_ = app_.AddHook(Phase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  // The App is going: nothing may be called back into a world that no longer exists.
  for (auto& n : active_) n->KillSilently();
}

TweenManager* TweenManager::Current(const char* caller) {
  App* app = App::TryCurrent();
  if (!app) {
    Console::LogError(std::string(caller) + ": no App is running; tweens need one");
    return nullptr;
  }
  return &app->Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
  if (node) active_.push_back(std::move(node));
}

void TweenManager::Update() {
  const TimeState& time = app_.time();
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::TweenNode* n = active_[i].get();  // the list only grows while this runs
    if (n->killed() || n->parent) continue;
    n->Advance(n->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  std::erase_if(active_, [](const std::shared_ptr<detail::TweenNode>& n) { return n->killed() || n->parent; });
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  ForEachActive([&](const auto&) { ++count; });
  return count;
}

}  // namespace engine::tween
