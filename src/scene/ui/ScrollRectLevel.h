#pragma once
// Builds pages of level-button cells (page, rows, columns) inside the content of the
// snap scroller on the same object and asks a listener to fill them. Pages come from a
// pool that only grows: a rebuild hides every page and shows again as many as it needs,
// and rows and cells beyond the wanted counts stay hidden. Templates are given by name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/scene/ui/IScrollRectLevel.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace SvcModule {

class HorizontalScrollRectSnap;

class ScrollRectLevel : public engine::Component {
 public:
  engine::Object* EventListener() const { return _eventListener.get(); }
  void SetEventListener(engine::Object* o);
  const std::string& PageTemplate() const { return _pageTemplate; }
  void SetPageTemplate(const std::string& name);
  const std::string& LevelTemplate() const { return _levelTemplate; }
  void SetLevelTemplate(const std::string& name);
  int PageCount() const { return _pageCount; }
  void SetPageCount(int count);
  int Width() const { return _width; }
  void SetWidth(int columns);
  int Height() const { return _height; }
  void SetHeight(int rows);
  // The page template's size, or this rectangle's when there is no template.
  engine::Vec2 PageSize();

  void Rebuild();
  void Rebuild(int pageCount, int colCount, int rowCount);
  void Invalidate();
  void UpdateLevels();

  const std::vector<engine::Ref<engine::Object>>& pages() const { return _pages; }
  const std::vector<engine::Ref<engine::Object>>& pagePool() const { return _pagePool; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ui::RectTransform* content();
  IScrollRectLevel* listener();
  engine::Object* SupplyPage();
  void ShapeRows(engine::Object* page);
  void ShapeCells(engine::Object* row);
  void OnSnapChangeItem(int, engine::ui::RectTransform*) {}

  engine::Ref<engine::Object> _eventListener;
  std::string _pageTemplate, _levelTemplate;
  int _pageCount = 0, _width = 0, _height = 0;

  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<HorizontalScrollRectSnap> _snap;
  engine::Ref<engine::Component> _listenerComponent;
  IScrollRectLevel* _listener = nullptr;
  bool _listenerLooked = false;
  std::vector<engine::Ref<engine::Object>> _pages;
  std::vector<engine::Ref<engine::Object>> _pagePool;
  std::string _measuredTemplate;
  engine::Vec2 _measuredSize;
  int _changeItemId = 0;
  engine::Ref<HorizontalScrollRectSnap> _subscribed;
};

}  // namespace SvcModule
