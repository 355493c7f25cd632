#pragma once
// The App's running tweens, stepped once a frame in the tween phase (after routines,
// before LateUpdate). Tweens use scaled time unless set to unscaled.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {

class TweenManager : public AppService {
 public:
  explicit TweenManager(App& app);
  ~TweenManager() override;

  // The current App's manager; nullptr (with an error logged naming `caller`) when no
  // App is alive.
  static TweenManager* Current(const char* caller);

  void Add(std::shared_ptr<detail::TweenNode> node);
  // Steps every top-level tween by this frame's time. Tweens made while it runs start
  // in the next frame.
  void Update();

  // Top-level tweens only: nested ones belong to their sequence.
  template <class Fn>
  void ForEachActive(Fn&& fn) const {
    for (size_t i = 0; i < active_.size(); ++i) {
      auto& n = active_[i];
      if (!n->killed() && !n->parent && !n->OwnerDead()) fn(n);
    }
  }
  size_t ActiveCount() const;

 private:
  App& app_;
  int hook_ = 0;
  std::vector<std::shared_ptr<detail::TweenNode>> active_;
};

}  // namespace engine::tween
