#include "src/scene/ui/HorizontalScrollRectSnap.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace SvcModule {

using engine::Object;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {
engine::Routine CoRefreshAtEndOfFrame(HorizontalScrollRectSnap* self) {
  co_await engine::EndOfFrame{};
  self->Refresh();
}
}  // namespace

void HorizontalScrollRectSnap::Start() { engine::StartRoutine(this, CoRefreshAtEndOfFrame(this)); }

engine::ui::ScrollRect* HorizontalScrollRectSnap::scrollRect() {
  if (!_scrollRect) _scrollRect = GetComponent<engine::ui::ScrollRect>();
  return _scrollRect.get();
}

RectTransform* HorizontalScrollRectSnap::content() {
  engine::ui::ScrollRect* sr = scrollRect();
  return sr ? sr->content.get() : nullptr;
}

RectTransform* HorizontalScrollRectSnap::ownRect() { return RectTransform::Of(gameObject()); }

IScrollRectSnap* HorizontalScrollRectSnap::listener() {
  if (!_listenerLooked) {
    _listenerLooked = true;
    if (Object* o = _eventListener.get()) {
      _listener = o->GetComponent<IScrollRectSnap>();
      _listenerComponent = dynamic_cast<engine::Component*>(_listener);
    }
  }
  return _listenerComponent ? _listener : nullptr;
}

ChangeItemEvent& HorizontalScrollRectSnap::OnChangeItem() {
  if (!_onChangeItem) _onChangeItem = std::make_unique<ChangeItemEvent>();
  return *_onChangeItem;
}

float HorizontalScrollRectSnap::ViewWidth() {
  engine::ui::ScrollRect* sr = scrollRect();
  if (sr && sr->viewport) return sr->viewport->rect().width;
  RectTransform* own = ownRect();
  return own ? own->rect().width : 0;
}

void HorizontalScrollRectSnap::Refresh() {
  RectTransform* c = content();
  if (!c) return;
  c->SetAnchors({0, 0}, {0, 1});
  c->SetPivot({0, 0.5f});
  c->SetOffsetMin({0, 0});
  c->SetOffsetMax({0, 0});
  engine::ui::ScrollRect* sr = scrollRect();
  sr->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
  sr->inertia = false;

  auto* group = c->gameObject()->GetComponent<engine::ui::HorizontalLayoutGroup>();
  if (!group) group = c->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  _layoutGroup = group;
  group->childAlignment = engine::TextAnchor::MiddleLeft;
  group->childControlWidth = false;
  group->childControlHeight = false;
  auto* fitter = c->gameObject()->GetComponent<engine::ui::ContentSizeFitter>();
  if (!fitter) fitter = c->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  _sizeFitter = fitter;
  fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::MinSize;

  _items.clear();
  for (engine::Transform* child : c->transform().children()) {
    Object* o = child->gameObject();
    RectTransform* item = RectTransform::Of(o);
    if (!o->activeSelf() || !item) continue;
    if (IScrollRectSnap* l = listener()) l->OnUpdateItem(static_cast<int>(_items.size()), item);
    _items.emplace_back(item);
  }
  if (!_items.empty() && _items.front() && _items.back()) {
    float view = ViewWidth();
    float left = std::trunc((view - _items.front()->rect().width) * 0.5f);
    float right = std::trunc((view - _items.back()->rect().width) * 0.5f);
    group->padding.left = left;
    group->padding.right = right;
    if (_useScreenSpacing) group->spacing = left;
  }
  RefreshIndicator();
}

int HorizontalScrollRectSnap::IndexOf(const RectTransform* item) const {
  if (!item) return -1;
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i].get() == item) return static_cast<int>(i);
  return -1;
}

RectTransform* HorizontalScrollRectSnap::GetClosestItem() const {
  RectTransform* c = const_cast<HorizontalScrollRectSnap*>(this)->content();
  if (_items.empty() || !c || !_items.front()) return nullptr;
  float first = _items.front()->anchoredPosition().x, x = c->anchoredPosition().x;
  RectTransform* best = nullptr;
  float bestDistance = 0;
  for (const auto& item : _items) {
    if (!item) continue;
    float d = std::fabs(item->anchoredPosition().x + x - first);
    if (!best || d < bestDistance) {
      best = item.get();
      bestDistance = d;
    }
  }
  return best;
}

void HorizontalScrollRectSnap::Go(RectTransform* item, bool immediately) {
  if (!item) return;
  if (immediately)
    MoveImmediately(item);
  else
    SetTargetItem(item);
}

void HorizontalScrollRectSnap::Step(int direction, bool immediately) {
  RectTransform* from = _targetItem ? _targetItem.get() : GetClosestItem();
  int index = IndexOf(from);
  if (index < 0) return;
  int next = std::clamp(index + direction, 0, static_cast<int>(_items.size()) - 1);
  Go(_items[static_cast<size_t>(next)].get(), immediately);
}

void HorizontalScrollRectSnap::Prev(bool immediately) { Step(-1, immediately); }
void HorizontalScrollRectSnap::Next(bool immediately) { Step(+1, immediately); }

void HorizontalScrollRectSnap::Move(int index, bool immediately) {
  if (_items.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(_items.size()) - 1);
  Go(_items[static_cast<size_t>(index)].get(), immediately);
}

void HorizontalScrollRectSnap::MoveImmediately(RectTransform* target) {
  RectTransform* c = content();
  if (!target || !c || _items.empty() || !_items.front()) return;
  c->SetAnchoredPosition({_items.front()->anchoredPosition().x - target->anchoredPosition().x, 0});
  SetTargetItem(target);
}

void HorizontalScrollRectSnap::SetTargetItem(RectTransform* item) {
  _targetItem = item;
  if (!item) return;
  int index = IndexOf(item);
  if (index == _lastIndex) return;
  OnChangeItem().Invoke(index, item);
  if (IScrollRectSnap* l = listener()) l->OnChangeItem(index, item);
  _lastIndex = index;
  if (_itemIndicatorAlign != ITEM_INDICATOR_ALIGN::DISABLE)
    MarkIcons();
  else
    Indicator()->SetActive(false);
}

void HorizontalScrollRectSnap::Update() {
  RectTransform* c = content();
  RectTransform* target = _targetItem.get();
  if (!c || _items.empty() || !target || !_items.front()) return;
  float f = _items.front()->anchoredPosition().x;
  float x = c->anchoredPosition().x;
  float t = target->anchoredPosition().x;
  float W = c->rect().width, V = ViewWidth();
  if (std::fabs(std::fabs(x) + (f - t)) < 1) {
    x = f - t;
    _targetItem = nullptr;
  } else {
    float goal = x > 0 ? 0 : x < -1 - (W - V) ? -(W - V) : f - t;
    x += (goal - x) * engine::Clamp01(_snapSpeed);
  }
  c->SetAnchoredPosition({x, 0});
}

void HorizontalScrollRectSnap::OnBeginDrag(engine::ui::PointerEventData& data) {
  _dragging = true;
  _targetItem = nullptr;
  _beginTime = engine::Time::time();
  if (content()) _beginPosX = data.position.x;
}

void HorizontalScrollRectSnap::OnDrag(engine::ui::PointerEventData& data) {
  if (_dragging) return;
  _dragging = true;
  _targetItem = nullptr;
  if (content()) _beginPosX = data.position.x;
}

void HorizontalScrollRectSnap::OnEndDrag(engine::ui::PointerEventData& data) {
  _dragging = false;
  double elapsed = engine::Time::time() - _beginTime;
  if (_useSwipeBySpeed && elapsed <= _swipeThresholdTime) {
    double speed = (_beginPosX - data.position.x) / elapsed;
    RectTransform* own = ownRect();
    float width = own ? own->rect().width : 0;
    if (std::fabs(speed) >= width * _swipeSensitivity) {
      if (speed < 0)
        Prev(false);
      else
        Next(false);
      return;
    }
  }
  SetTargetItem(GetClosestItem());
}

// ---- indicator ----

void HorizontalScrollRectSnap::SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN align) {
  if (align == _itemIndicatorAlign) return;
  _itemIndicatorAlign = align;
  RefreshIndicator();
}

void HorizontalScrollRectSnap::SetIndicatorInterval(float v) {
  if (v == _indicatorInterval) return;
  _indicatorInterval = v;
  RefreshIndicator();
}

void HorizontalScrollRectSnap::SetIndicatorOffset(float v) {
  if (v == _indicatorOffset) return;
  _indicatorOffset = v;
  RefreshIndicator();
}

Object* HorizontalScrollRectSnap::Indicator() {
  if (Object* o = _indicatorParent.get()) return o;
  Object* o = Object::Create("Indicator", gameObject());
  auto* r = o->AddComponent<RectTransform>();
  r->SetSizeDelta({0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  _indicatorParent = o;
  return o;
}

engine::ui::Image* HorizontalScrollRectSnap::SupplyIcon() {
  engine::ui::Image* icon = nullptr;
  for (auto& i : _icons)
    if (i && !i->gameObject()->activeSelf()) {
      icon = i.get();
      break;
    }
  if (!icon) {
    Object* o = Object::Create("Icon", Indicator());
    o->transform().SetLocalScale({1, 1, 1});
    icon = o->AddComponent<engine::ui::Image>();
    icon->rectTransform()->SetAnchoredPosition({0, 0});
    icon->preserveAspect = true;
    _icons.emplace_back(icon);
  }
  icon->SetSprite(_deactiveIcon);
  icon->SetNativeSize();
  icon->gameObject()->SetActive(true);
  return icon;
}

void HorizontalScrollRectSnap::RefreshIndicator() {
  Object* indicator = Indicator();
  if (_itemIndicatorAlign == ITEM_INDICATOR_ALIGN::DISABLE) {
    indicator->SetActive(false);
    return;
  }
  indicator->SetActive(true);
  for (auto& i : _icons)
    if (i) i->gameObject()->SetActive(false);
  if (_items.empty()) return;
  engine::ui::Image* first = SupplyIcon();
  Vec2 size = first->rectTransform()->size();
  float w = size.x, h = size.y;
  auto* r = RectTransform::Of(indicator);
  bool top = _itemIndicatorAlign == ITEM_INDICATOR_ALIGN::TOP;
  Vec2 anchor{0.5f, top ? 1.0f : 0.0f};
  r->SetAnchors(anchor, anchor);
  r->SetAnchoredPosition({0, top ? -(h / 2 - _indicatorOffset) : h / 2 - _indicatorOffset});
  float n = static_cast<float>(_items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    engine::ui::Image* icon = i == 0 ? first : SupplyIcon();
    icon->rectTransform()->SetAnchoredPosition({-w * (n - 1) / 2 + (w + _indicatorInterval) * static_cast<float>(i), 0});
  }
  MarkIcons();
}

void HorizontalScrollRectSnap::MarkIcons() {
  for (size_t i = 0; i < _items.size() && i < _icons.size(); ++i)
    if (engine::ui::Image* icon = _icons[i].get())
      icon->SetSprite(static_cast<int>(i) == _lastIndex ? _activeIcon : _deactiveIcon);
}

}  // namespace SvcModule
