#pragma once
// Turns the horizontal scroll view on the same object into a carousel. Every active
// child of the scroll content is an item; after a drag the content glides until the
// nearest item (or the next one, after a fast swipe) sits where the first item sits at
// rest. An optional row of icons marks the current item; a listener and an event hear
// about item changes.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "src/scene/ui/ChangeItemEvent.h"
#include "src/scene/ui/IScrollRectSnap.h"

namespace engine::ui {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace SvcModule {

enum class ITEM_INDICATOR_ALIGN { DISABLE = 0, TOP = 1, BOTTOM = 2 };

class HorizontalScrollRectSnap : public engine::Component,
                                 public engine::ui::IBeginDragHandler,
                                 public engine::ui::IDragHandler,
                                 public engine::ui::IEndDragHandler {
 public:
  // ---- settings ----
  engine::Object* EventListener() const { return _eventListener.get(); }
  void SetEventListener(engine::Object* o) { _eventListener = o; }
  ITEM_INDICATOR_ALIGN ItemIndicatorAlign() const { return _itemIndicatorAlign; }
  void SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN align);
  const engine::ui::UISprite& ActiveIcon() const { return _activeIcon; }
  void SetActiveIcon(const engine::ui::UISprite& s) { _activeIcon = s; }
  const engine::ui::UISprite& DeactiveIcon() const { return _deactiveIcon; }
  void SetDeactiveIcon(const engine::ui::UISprite& s) { _deactiveIcon = s; }
  float IndicatorInterval() const { return _indicatorInterval; }
  void SetIndicatorInterval(float v);
  float IndicatorOffset() const { return _indicatorOffset; }
  void SetIndicatorOffset(float v);
  bool UseScreenSpacing() const { return _useScreenSpacing; }
  void SetUseScreenSpacing(bool v) { _useScreenSpacing = v; }
  float SnapSpeed() const { return _snapSpeed; }
  void SetSnapSpeed(float v) { _snapSpeed = v; }
  bool UseSwipeBySpeed() const { return _useSwipeBySpeed; }
  void SetUseSwipeBySpeed(bool v) { _useSwipeBySpeed = v; }
  float SwipeThresholdTime() const { return _swipeThresholdTime; }
  void SetSwipeThresholdTime(float v) { _swipeThresholdTime = v; }
  float SwipeSensitivity() const { return _swipeSensitivity; }
  void SetSwipeSensitivity(float v) { _swipeSensitivity = v; }

  // ---- state ----
  engine::ui::RectTransform* TargetItem() const { return _targetItem.get(); }
  void SetTargetItem(engine::ui::RectTransform* item);
  ChangeItemEvent& OnChangeItem();
  // Items in child order; an item destroyed since reads as empty.
  const std::vector<engine::Ref<engine::ui::RectTransform>>& items() const { return _items; }
  const std::vector<engine::Ref<engine::ui::Image>>& icons() const { return _icons; }
  int lastIndex() const { return _lastIndex; }
  engine::Object* indicatorParent() const { return _indicatorParent.get(); }

  // Re-collects the items and lays out the content; runs by itself at the end of the
  // first frame after start.
  void Refresh();
  void Prev(bool immediately = false);
  void Next(bool immediately = false);
  void Move(int index, bool immediately = false);
  void MoveImmediately(engine::ui::RectTransform* target);
  engine::ui::RectTransform* GetClosestItem() const;

  void Start() override;
  void Update() override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  engine::ui::ScrollRect* scrollRect();
  engine::ui::RectTransform* content();
  engine::ui::RectTransform* ownRect();
  IScrollRectSnap* listener();
  float ViewWidth();
  int IndexOf(const engine::ui::RectTransform* item) const;
  void Step(int direction, bool immediately);
  void Go(engine::ui::RectTransform* item, bool immediately);
  engine::Object* Indicator();
  engine::ui::Image* SupplyIcon();
  void RefreshIndicator();
  void MarkIcons();

  engine::Ref<engine::Object> _eventListener;
  ITEM_INDICATOR_ALIGN _itemIndicatorAlign = ITEM_INDICATOR_ALIGN::DISABLE;
  engine::ui::UISprite _activeIcon, _deactiveIcon;
  float _indicatorInterval = 0;
  float _indicatorOffset = 0;
  bool _useScreenSpacing = false;
  float _snapSpeed = 0.5f;
  bool _useSwipeBySpeed = true;
  float _swipeThresholdTime = 0.2f;
  float _swipeSensitivity = 0.3f;

  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<engine::ui::HorizontalLayoutGroup> _layoutGroup;
  engine::Ref<engine::ui::ContentSizeFitter> _sizeFitter;
  engine::Ref<engine::ui::RectTransform> _targetItem;
  engine::Ref<engine::Component> _listenerComponent;
  IScrollRectSnap* _listener = nullptr;
  bool _listenerLooked = false;
  std::unique_ptr<ChangeItemEvent> _onChangeItem;
  engine::Ref<engine::Object> _indicatorParent;
  int _lastIndex = 0;
  bool _dragging = false;
  double _beginTime = 0;
  float _beginPosX = 0;
  std::vector<engine::Ref<engine::ui::RectTransform>> _items;
  std::vector<engine::Ref<engine::ui::Image>> _icons;
};

}  // namespace SvcModule
