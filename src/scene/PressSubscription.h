#pragma once
// The down and up (or release) subscriptions a press animation holds on a touchable
// item, undone on the very events they were made on.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"

namespace scene {

class PressSubscription {
 public:
  ~PressSubscription() { Unsubscribe(); }
  // Replaces any earlier subscription; nothing for an absent item.
  void Subscribe(engine::UIItem* item, bool toRelease, std::function<void()> onDown, std::function<void()> onUp);
  void Unsubscribe();

 private:
  engine::Ref<engine::UIItem> item_;
  bool toRelease_ = false;
  int downId_ = 0;
  int upId_ = 0;
};

}  // namespace scene
