#include "src/scene/PressSubscription.h"

namespace scene {

void PressSubscription::Subscribe(engine::UIItem* item, bool toRelease, std::function<void()> onDown,
                                  std::function<void()> onUp) {
  Unsubscribe();
  if (!item) return;
  item_ = item;
  toRelease_ = toRelease;
  downId_ = item->OnDown.Add(std::move(onDown));
  upId_ = (toRelease ? item->OnRelease : item->OnUp).Add(std::move(onUp));
}

void PressSubscription::Unsubscribe() {
  if (engine::UIItem* item = item_.get()) {
    item->OnDown.Remove(downId_);
    (toRelease_ ? item->OnRelease : item->OnUp).Remove(upId_);
  }
  item_.reset();
  downId_ = upId_ = 0;
}

}  // namespace scene
