#pragma once
// The listener that fills a level grid.
namespace engine::ui {
class RectTransform;
}

namespace SvcModule {

class IScrollRectLevel {
 public:
  virtual ~IScrollRectLevel() = default;
  virtual void OnUpdatePage(int pageIndex, engine::ui::RectTransform* target) = 0;
  // levelIndex counts within the page.
  virtual void OnUpdateLevel(int pageIndex, int levelIndex, engine::ui::RectTransform* target) = 0;
};

}  // namespace SvcModule
