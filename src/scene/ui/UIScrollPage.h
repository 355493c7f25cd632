#pragma once
// Turns the horizontal scrollable area on the same object into a pager. A swipe that
// ends settles on a whole page with an eased tween. Pages are either the designer's
// (design mode) or three recycled page objects that are re-labelled as the user moves
// (recycling mode); optional page icons show the current page; pages can be grids of
// level buttons (PackagePage) that a listener fills through IScrollLevel. Templates are
// given by name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/scene/ui/IScrollPage.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace engine::ui {
class UIScrollableArea;
}

namespace scene {

enum class PAGE_ICON_ALIGN { DISABLE = 0, TOP = 1, BOTTOM = 2 };

class UIScrollPage : public engine::Component {
 public:
  // ---- settings ----
  float iconOffset = 0.5f;
  float iconMargin = 1.0f;
  int packageWidth = 5;
  int packageHeight = 5;
  bool designInEditor = true;
  bool useLevelPackage = false;
  bool autoDeactivePage = true;
  engine::Ref<engine::Camera> pageCamera;
  engine::Vec2 packageMargin;
  engine::Vec2 packageOffset;
  std::string pageTemplate;
  std::string levelTemplate;
  engine::Vec2 levelSize;
  engine::Ref<engine::Object> eventListener;
  std::vector<engine::Ref<engine::Object>> customPages;
  std::string activePageIcon, deactivePageIcon;
  PAGE_ICON_ALIGN pageIconAlign = PAGE_ICON_ALIGN::DISABLE;
  bool pageLengthIsScreen = true;
  float movementSensitivity = 0.2f;
  float accelerationThresholdTime = 0.3f;
  float accelerationSensitivity = 0.5f;

  // ---- pages ----
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int index);
  int PageCount() const { return pageCount_; }
  void SetPageCount(int count);
  float PageGap() const { return pageGap_; }
  void SetPageGap(float gap);
  float valuePerPage() const { return valuePerPage_; }
  float threshold() const { return threshold_; }
  int prevPageIndex() const { return prevPageIndex_; }

  void ChangePage(int pageIndex, bool withAnimation, float duration);
  void GoTo(int targetIndex, float duration);
  void GoToNextPage();
  void GoToPrevPage();
  void Invalidate();
  bool IsTweening() const;

  void OnButtonDown();
  void OnButtonRelease();

  // The three recycled pages (recycling mode) and the design pages (design mode).
  const std::vector<engine::Ref<engine::Object>>& pages() const { return pages_; }
  const std::vector<engine::Ref<engine::Object>>& designPages() const { return designPages_; }
  const std::vector<engine::Ref<engine::Object>>& pageIcons() const { return pageIcons_; }
  engine::Object* iconsParent() const { return iconsParent_.get(); }
  engine::ui::UIScrollableArea* area() const { return area_.get(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Ready() const { return static_cast<bool>(area_); }
  int ClampIndex(int index) const;
  engine::Object* MakePage(engine::Object* parent);
  void CreatePage(int count);
  void UpdatePages();
  void UpdatePage(engine::Object* page, int index);
  void UpdateIcons();
  float IconDistance();
  void ProcessPaging(float duration);
  int NearestPage() const;
  void TweenPage(float duration, float destinationValue);
  void OnTweenComplete();
  void Bind();
  void Unbind();

  float pageGap_ = 0;
  int pageIndex_ = 0;
  int pageCount_ = 0;
  int pendingPageCount_ = -1;  // set before the pager started
  int prevPageIndex_ = 0;
  float valuePerPage_ = 1;
  float threshold_ = 0.2f;
  float downValue_ = 0, upValue_ = 0;
  double pressTime_ = 0;
  float prevDestinationValue_ = -1;
  engine::tween::Tween tween_;
  engine::Ref<engine::Object> activeIcon_;
  engine::Ref<engine::Object> iconsParent_;
  IScrollPage* listener_ = nullptr;
  IScrollLevel* levelListener_ = nullptr;
  engine::Ref<engine::Component> listenerComponent_;
  engine::Ref<engine::BoxCollider> collider_;
  engine::Ref<engine::ui::UIScrollableArea> area_;
  std::vector<engine::Ref<engine::Object>> pages_;
  std::vector<engine::Ref<engine::Object>> designPages_;
  std::vector<engine::Ref<engine::Object>> pageIcons_;
  engine::Ref<engine::Component> boundItem_;
  int downId_ = 0, releaseId_ = 0;
};

}  // namespace scene
