#pragma once
// The listener of a snap scroller.
namespace engine::ui {
class RectTransform;
}

namespace SvcModule {

class IScrollRectSnap {
 public:
  virtual ~IScrollRectSnap() = default;
  // The current item changed.
  virtual void OnChangeItem(int itemIndex, engine::ui::RectTransform* item) = 0;
  // An item is being collected.
  virtual void OnUpdateItem(int itemIndex, engine::ui::RectTransform* item) = 0;
};

}  // namespace SvcModule
