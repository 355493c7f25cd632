#include "src/scene/ui/ScrollRectLevel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/scene/ui/HorizontalScrollRectSnap.h"

namespace SvcModule {

using engine::Object;
using engine::ui::RectTransform;

void ScrollRectLevel::SetEventListener(Object* o) {
  _eventListener = o;
  _listenerLooked = false;
}

void ScrollRectLevel::SetPageTemplate(const std::string& name) { _pageTemplate = name; }
void ScrollRectLevel::SetLevelTemplate(const std::string& name) { _levelTemplate = name; }
void ScrollRectLevel::SetPageCount(int count) { _pageCount = std::max(0, count); }
void ScrollRectLevel::SetWidth(int columns) { _width = std::max(0, columns); }
void ScrollRectLevel::SetHeight(int rows) { _height = std::max(0, rows); }

RectTransform* ScrollRectLevel::content() {
  if (!_scrollRect) _scrollRect = GetComponent<engine::ui::ScrollRect>();
  return _scrollRect ? _scrollRect->content.get() : nullptr;
}

IScrollRectLevel* ScrollRectLevel::listener() {
  if (!_listenerLooked) {
    _listenerLooked = true;
    _listener = nullptr;
    _listenerComponent = nullptr;
    if (Object* o = _eventListener.get()) {
      _listener = o->GetComponent<IScrollRectLevel>();
      _listenerComponent = dynamic_cast<engine::Component*>(_listener);
    }
  }
  return _listenerComponent ? _listener : nullptr;
}

engine::Vec2 ScrollRectLevel::PageSize() {
  if (!_pageTemplate.empty() && engine::Templates::Exists(_pageTemplate)) {
    if (_measuredTemplate != _pageTemplate) {
      // Templates are builders: measure one instance, once per template.
      Object* probe = engine::Templates::Instantiate(_pageTemplate);
      RectTransform* r = RectTransform::Of(probe);
      _measuredSize = r ? r->size() : engine::Vec2{};
      _measuredTemplate = _pageTemplate;
      if (probe) Object::DestroyImmediate(probe);
    }
    return _measuredSize;
  }
  RectTransform* own = RectTransform::Of(gameObject());
  return own ? own->size() : engine::Vec2{};
}

void ScrollRectLevel::OnEnable() {
  if (!_snap) _snap = GetComponent<HorizontalScrollRectSnap>();
  if (HorizontalScrollRectSnap* snap = _snap.get()) {
    _changeItemId = snap->OnChangeItem().Add([this](int i, RectTransform* r) { OnSnapChangeItem(i, r); });
    _subscribed = snap;
  }
}

void ScrollRectLevel::OnDisable() {
  if (HorizontalScrollRectSnap* snap = _subscribed.get()) snap->OnChangeItem().Remove(_changeItemId);
  _subscribed = nullptr;
}

void ScrollRectLevel::Rebuild(int pageCount, int colCount, int rowCount) {
  SetPageCount(pageCount);
  SetWidth(colCount);
  SetHeight(rowCount);
  Rebuild();
}

void ScrollRectLevel::Invalidate() {
  for (auto& page : _pagePool)
    if (page) page->SetActive(false);
  _pages.clear();
}

void ScrollRectLevel::Rebuild() {
  Invalidate();
  if (_levelTemplate.empty() || !content() || _width == 0 || _height == 0) return;
  for (int i = 0; i < _pageCount; ++i) _pages.emplace_back(SupplyPage());
  UpdateLevels();
  if (!_snap) _snap = GetComponent<HorizontalScrollRectSnap>();
  if (HorizontalScrollRectSnap* snap = _snap.get()) snap->Refresh();
}

Object* ScrollRectLevel::SupplyPage() {
  Object* page = nullptr;
  for (auto& p : _pagePool)
    if (p && !p->activeSelf()) {
      page = p.get();
      break;
    }
  if (!page) {
    RectTransform* parent = content();
    page = _pageTemplate.empty() ? nullptr : engine::Templates::Instantiate(_pageTemplate, parent->gameObject());
    if (!page) {
      page = Object::Create("Page", parent->gameObject());
      page->AddComponent<RectTransform>();
    }
    RectTransform::Ensure(page);
    auto* group = page->GetComponent<engine::ui::VerticalLayoutGroup>();
    if (!group) group = page->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    if (page->parent() != parent->gameObject()) page->SetParent(parent->gameObject(), false);
    page->transform().SetLocalScale({1, 1, 1});
    page->SetName("Page " + std::to_string(_pagePool.size()));
    _pagePool.emplace_back(page);
  }
  RectTransform::Of(page)->SetSizeDelta(PageSize());
  page->SetActive(true);
  ShapeRows(page);
  return page;
}

void ScrollRectLevel::ShapeRows(Object* page) {
  int present = page->transform().childCount();
  for (int i = 0; i < std::max(_height, present); ++i) {
    Object* row;
    if (i < present) {
      row = page->transform().GetChild(i)->gameObject();
    } else {
      row = Object::Create("Row", page);
      row->AddComponent<RectTransform>();
      auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
      group->childControlWidth = true;
      group->childControlHeight = true;
      row->transform().SetLocalScale({1, 1, 1});
    }
    row->SetName("Row " + std::to_string(i));
    row->SetActive(i < _height);
    ShapeCells(row);
  }
}

void ScrollRectLevel::ShapeCells(Object* row) {
  int present = row->transform().childCount();
  for (int j = 0; j < std::max(_width, present); ++j) {
    Object* cell;
    if (j < present) {
      cell = row->transform().GetChild(j)->gameObject();
    } else {
      cell = Object::Create("Col", row);
      cell->AddComponent<RectTransform>();
      cell->transform().SetLocalScale({1, 1, 1});
    }
    if (cell->transform().childCount() == 0) {
      if (Object* level = engine::Templates::Instantiate(_levelTemplate, cell)) {
        level->transform().SetLocalScale({1, 1, 1});
        RectTransform* r = RectTransform::Ensure(level);
        r->SetPivot({0.5f, 0.5f});
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetAnchoredPosition({0, 0});
        level->SetName("Level");
      }
    }
    cell->SetName("Col " + std::to_string(j));
    cell->SetActive(j < _width);
  }
}

void ScrollRectLevel::UpdateLevels() {
  IScrollRectLevel* l = listener();
  if (!l) return;
  for (size_t p = 0; p < _pages.size(); ++p) {
    Object* page = _pages[p].get();
    if (!page) continue;
    int pageIndex = static_cast<int>(p);
    l->OnUpdatePage(pageIndex, RectTransform::Of(page));
    for (int r = 0; r < page->transform().childCount(); ++r) {
      Object* row = page->transform().GetChild(r)->gameObject();
      for (int c = 0; c < row->transform().childCount(); ++c) {
        Object* cell = row->transform().GetChild(c)->gameObject();
        if (cell->transform().childCount() == 0) continue;
        l->OnUpdateLevel(pageIndex, c + r * _width, RectTransform::Of(cell->transform().GetChild(0)->gameObject()));
      }
    }
  }
}

}  // namespace SvcModule
