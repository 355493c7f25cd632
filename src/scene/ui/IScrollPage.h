#pragma once
// Listeners of a page scroller.
namespace engine {
class Object;
}

namespace scene {

class UIScrollPage;

class IScrollPage {
 public:
  virtual ~IScrollPage() = default;
  // The current page changed.
  virtual void OnChangedPage(UIScrollPage* scrollPage, engine::Object* page, int pageIndex) = 0;
  // A page object is about to be shown as page pageIndex.
  virtual void OnUpdatePage(UIScrollPage* scrollPage, engine::Object* page, int pageIndex) = 0;
};

class IScrollLevel {
 public:
  virtual ~IScrollLevel() = default;
  // Fill one level button; `enable` says whether it is shown.
  virtual void OnUpdateLevel(UIScrollPage* scrollPage, engine::Object* level, int pageIndex, int levelIndex,
                             bool& enable) = 0;
};

}  // namespace scene
