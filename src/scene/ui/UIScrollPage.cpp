#include "src/scene/ui/UIScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/UIItem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererBounds.h"
#include "engine/resources/Templates.h"
#include "engine/tween/TweenFactories.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/scene/ui/PackagePage.h"

namespace scene {

using engine::Console;
using engine::Object;

namespace {
constexpr float kButtonSwipeSeconds = 0.5f;

std::string PageName(int index) { return "Page" + std::to_string(index); }
}  // namespace

void UIScrollPage::Start() {
  auto* area = GetComponent<engine::ui::UIScrollableArea>();
  if (!area) {
    Console::LogWarning("Can't find 'UIScrollableArea' component.");
    return;
  }
  auto* collider = GetComponent<engine::BoxCollider>();
  if (!collider) {
    Console::LogWarning("Can't find 'BoxCollider' component.");
    return;
  }
  if (!pageCamera) {
    Console::LogWarning("'Page Camera' must be set.");
    return;
  }
  if (Object* o = eventListener.get()) {
    if (useLevelPackage) {
      levelListener_ = o->GetComponent<IScrollLevel>();
      listener_ = dynamic_cast<IScrollPage*>(levelListener_);
      if (!listener_) {
        levelListener_ = nullptr;
        Console::LogWarning("Event Listener must inherit 'IScrollLevel'");
        return;
      }
    } else {
      listener_ = o->GetComponent<IScrollPage>();
    }
    listenerComponent_ = dynamic_cast<engine::Component*>(listener_);
  }
  area_ = area;
  collider_ = collider;
  Bind();
  area->SetVisibleAreaLength(pageLengthIsScreen ? pageCamera->WorldRect().width : pageGap_);
  if (designInEditor) {
    designPages_ = customPages;
    SetPageCount(static_cast<int>(designPages_.size()));
  } else {
    designPages_.clear();
    CreatePage(3);
    if (pendingPageCount_ >= 0) SetPageCount(pendingPageCount_);
  }
  pendingPageCount_ = -1;
}

void UIScrollPage::OnEnable() { Bind(); }
void UIScrollPage::OnDisable() { Unbind(); }

void UIScrollPage::Bind() {
  if (boundItem_ || !area_) return;
  engine::UIItem* item = area_->backgroundUIItem.get();
  if (!item) return;
  downId_ = item->OnDown.Add([this] { OnButtonDown(); });
  releaseId_ = item->OnRelease.Add([this] { OnButtonRelease(); });
  boundItem_ = item;
}

void UIScrollPage::Unbind() {
  if (auto* item = dynamic_cast<engine::UIItem*>(boundItem_.get())) {
    item->OnDown.Remove(downId_);
    item->OnRelease.Remove(releaseId_);
  }
  boundItem_ = nullptr;
}

int UIScrollPage::ClampIndex(int index) const {
  if (pageCount_ <= 0) return 0;  // no pages: the index stays at the first
  return std::clamp(index, 0, pageCount_ - 1);
}

// ---- pages ----

Object* UIScrollPage::MakePage(Object* parent) {
  Object* page = pageTemplate.empty() ? nullptr : engine::Templates::Instantiate(pageTemplate, parent);
  if (!page) page = Object::Create("Page", parent);
  if (useLevelPackage) {
    auto* package = page->GetComponent<PackagePage>();
    if (!package) package = page->AddComponent<PackagePage>();
    package->Reset(this);
  }
  return page;
}

void UIScrollPage::CreatePage(int count) {
  Object* parent = area_ ? area_->contentContainer.get() : nullptr;
  if (designInEditor) {
    for (int i = 0; i < count; ++i) designPages_.emplace_back(MakePage(parent));
    return;
  }
  if (!pages_.empty()) return;
  for (int i = 0; i < 3; ++i) pages_.emplace_back(MakePage(parent));
}

void UIScrollPage::SetPageCount(int count) {
  if (!Ready()) {
    pendingPageCount_ = count;
    return;
  }
  if (count == pageCount_) return;
  pageCount_ = count;
  valuePerPage_ = count >= 2 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
  threshold_ = std::min(valuePerPage_ * movementSensitivity, 1.0f);
  pageIndex_ = 0;
  UpdatePages();
  area_->SetValue(0);
  area_->SetContentLength(area_->VisibleAreaLength() * static_cast<float>(count));
  if (pageIconAlign != PAGE_ICON_ALIGN::DISABLE) UpdateIcons();
}

void UIScrollPage::SetPageGap(float gap) {
  if (gap == pageGap_) return;
  pageGap_ = gap;
  if (!Ready()) return;
  area_->SetVisibleAreaLength(gap);
  UpdatePages();
  area_->SetValue(0);
  area_->SetContentLength(area_->VisibleAreaLength() * static_cast<float>(pageCount_));
}

void UIScrollPage::SetPageIndex(int index) {
  if (pageCount_ <= 0) return;  // nothing to show or announce: the index stays 0
  index = ClampIndex(index);
  if (index == pageIndex_) {
    Invalidate();
    return;
  }
  pageIndex_ = index;
  if (!designInEditor) UpdatePages();
  Invalidate();
  if (pageIconAlign != PAGE_ICON_ALIGN::DISABLE) UpdateIcons();
  if (listener_ && listenerComponent_) {
    Object* page = designInEditor ? designPages_[static_cast<size_t>(index)].get()
                                  : (pages_.size() == 3 ? pages_[1].get() : nullptr);
    listener_->OnChangedPage(this, page, index);
  }
}

void UIScrollPage::UpdatePages() {
  if (!Ready()) return;
  const float length = area_->VisibleAreaLength();
  if (designInEditor) {
    if (pageCount_ > static_cast<int>(designPages_.size()))
      CreatePage(pageCount_ - static_cast<int>(designPages_.size()));
    for (size_t i = 0; i < designPages_.size(); ++i) {
      Object* page = designPages_[i].get();
      if (!page) continue;
      page->SetName(PageName(static_cast<int>(i)));
      page->transform().SetLocalPosition({length * static_cast<float>(i), 0, 0});
      page->SetActive(static_cast<int>(i) < pageCount_);
    }
    return;
  }
  for (size_t k = 0; k < pages_.size(); ++k) {
    Object* page = pages_[k].get();
    if (!page) continue;
    int index = pageIndex_ + static_cast<int>(k) - 1;
    page->SetName(PageName(index));
    page->transform().SetLocalPosition({length * static_cast<float>(index), 0, 0});
    page->SetActive(index >= 0 && index < pageCount_);
  }
}

void UIScrollPage::Invalidate() {
  if (designInEditor ? designPages_.empty() : pages_.empty()) return;
  if (pageIndex_ >= pageCount_) {
    Console::LogWarning("Wrong page index.");
    return;
  }
  if (designInEditor) {
    if (autoDeactivePage)
      for (auto& p : designPages_)
        if (p) p->SetActive(false);
    auto page = [this](int i) { return designPages_[static_cast<size_t>(i)].get(); };
    UpdatePage(page(pageIndex_), pageIndex_);
    if (pageIndex_ - 1 >= 0) UpdatePage(page(pageIndex_ - 1), pageIndex_ - 1);
    if (pageIndex_ + 1 < pageCount_) UpdatePage(page(pageIndex_ + 1), pageIndex_ + 1);
    return;
  }
  UpdatePage(pages_[1].get(), pageIndex_);
  if (pageIndex_ - 1 >= 0) UpdatePage(pages_[0].get(), pageIndex_ - 1);
  if (pageIndex_ + 1 < pageCount_) UpdatePage(pages_[2].get(), pageIndex_ + 1);
}

void UIScrollPage::UpdatePage(Object* page, int index) {
  if (!page) return;
  page->SetActive(true);
  if (listener_ && listenerComponent_) listener_->OnUpdatePage(this, page, index);
  if (designInEditor || !useLevelPackage || !levelListener_ || !listenerComponent_) return;
  auto* package = page->GetComponent<PackagePage>();
  if (!package) return;
  const int w = package->packageWidth, h = package->packageHeight;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      Object* level = (*package)[c + r * w];
      if (!level) continue;
      bool enable = true;
      levelListener_->OnUpdateLevel(this, level, index, index * w * h + r * w + c, enable);
      level->SetActive(enable);
    }
}

// ---- icons ----

float UIScrollPage::IconDistance() {
  Object* page = pageIndex_ < static_cast<int>(designPages_.size()) ? designPages_[pageIndex_].get() : nullptr;
  engine::WorldBox bounds;
  if (auto* r = page ? page->GetComponent<engine::Renderer>() : nullptr; r && engine::RendererWorldBounds(*r, bounds))
    return iconMargin + (bounds.max.y - bounds.min.y) * 0.5f;
  if (useLevelPackage) {
    float h = static_cast<float>(packageHeight);
    return iconMargin + (levelSize.y * h + packageMargin.y * (h - 1)) * 0.5f;
  }
  return iconMargin;
}

void UIScrollPage::UpdateIcons() {
  if (!iconsParent_) {
    Object* parent = Object::Create("PageIcons", gameObject());
    float d = IconDistance();
    parent->transform().SetLocalPosition({0, pageIconAlign == PAGE_ICON_ALIGN::TOP ? d : -d, 0});
    iconsParent_ = parent;
    if (Object* icon = engine::Templates::Instantiate(activePageIcon, parent)) {
      activeIcon_ = icon;
      pageIcons_.emplace_back(icon);
    }
  }
  Object* parent = iconsParent_.get();
  while (static_cast<int>(pageIcons_.size()) < pageCount_) {
    Object* icon = engine::Templates::Instantiate(deactivePageIcon, parent);
    if (!icon) break;  // logged by the templates
    pageIcons_.emplace_back(icon);
  }
  if (Object* active = activeIcon_.get()) {
    std::erase_if(pageIcons_, [active](const engine::Ref<Object>& o) { return o.get() == active; });
    size_t at = std::min(static_cast<size_t>(std::max(0, pageIndex_)), pageIcons_.size());
    pageIcons_.insert(pageIcons_.begin() + static_cast<std::ptrdiff_t>(at), activeIcon_);
  }
  const float n = static_cast<float>(pageCount_);
  for (size_t i = 0; i < pageIcons_.size(); ++i) {
    Object* icon = pageIcons_[i].get();
    if (!icon) continue;
    icon->SetActive(static_cast<int>(i) < pageCount_);
    icon->transform().SetLocalPosition({iconOffset * static_cast<float>(i) - iconOffset * (n - 1) / 2, 0, 0});
  }
}

// ---- moving between pages ----

bool UIScrollPage::IsTweening() const { return tween_.IsPlaying(); }

void UIScrollPage::ChangePage(int index, bool withAnimation, float duration) {
  if (!Ready()) return;
  index = ClampIndex(index);
  if (index == pageIndex_) {
    Invalidate();
    return;
  }
  if (withAnimation) {
    GoTo(index, duration);
  } else {
    tween_.Kill();
    area_->SetValue(valuePerPage_ * static_cast<float>(index));
  }
  SetPageIndex(index);
}

void UIScrollPage::GoTo(int targetIndex, float duration) {
  if (!Ready()) return;
  int index = ClampIndex(targetIndex);
  if (index == pageIndex_) return;
  TweenPage(duration, valuePerPage_ * static_cast<float>(index));
}

void UIScrollPage::GoToNextPage() { ChangePage(pageIndex_ + 1, true, kButtonSwipeSeconds); }
void UIScrollPage::GoToPrevPage() { ChangePage(pageIndex_ - 1, true, kButtonSwipeSeconds); }

void UIScrollPage::OnButtonDown() {
  if (pageCount_ < 2 || !Ready()) return;
  tween_.Kill();
  downValue_ = area_->Value();
  pressTime_ = engine::Time::realtimeSinceStartup();
}

void UIScrollPage::OnButtonRelease() {
  if (!Ready()) return;
  upValue_ = area_->Value();
  ProcessPaging(0.5f);
}

int UIScrollPage::NearestPage() const {
  Object* content = area_->contentContainer.get();
  float x = content ? content->transform().localPosition().x : 0;
  float page = pageGap_ != 0 ? -x / pageGap_ : 0;
  return std::max(0, static_cast<int>(std::nearbyint(page)));  // halves go to the even page
}

void UIScrollPage::ProcessPaging(float duration) {
  const float delta = upValue_ - downValue_;
  const double elapsed = engine::Time::realtimeSinceStartup() - pressTime_;
  const float frame = static_cast<float>(engine::Time::deltaTime());
  int destination = pageIndex_;
  if (elapsed < accelerationThresholdTime) {
    float speed = static_cast<float>(delta / elapsed) * frame;
    if (std::fabs(speed) > threshold_ * accelerationSensitivity * frame) {
      int step = speed > 0 ? 1 : -1;
      if (pageLengthIsScreen) {
        destination = pageIndex_ + step;
      } else {
        destination = NearestPage();
        if (destination == pageIndex_) destination += step;
      }
    }
  } else if (std::fabs(delta) > threshold_) {
    destination = pageLengthIsScreen ? pageIndex_ + (delta > 0 ? 1 : -1) : NearestPage();
  }
  destination = ClampIndex(destination);
  const float target = valuePerPage_ * static_cast<float>(destination);
  if (delta != 0) {
    TweenPage(duration * (1 - std::fabs(delta) / valuePerPage_), target);
    if (destination != pageIndex_) SetPageIndex(destination);
    return;
  }
  const float value = area_->Value();
  if (value == target) return;
  TweenPage(duration * std::fabs(value - target) / valuePerPage_, target);
}

void UIScrollPage::TweenPage(float duration, float destinationValue) {
  if (destinationValue != prevDestinationValue_) tween_.Kill();
  if (tween_.IsPlaying()) return;  // already on its way there
  prevDestinationValue_ = destinationValue;
  engine::Ref<engine::ui::UIScrollableArea> area = area_;
  if (!(duration > 0)) {
    // Dragged more than a page: no time is left to ease over, so the content is put
    // there at once; the swipe still completes as a tween would, after the index moved.
    area->SetValue(destinationValue);
    duration = 0;
  }
  tween_ = engine::tween::DOFloat([area] { return area ? area->Value() : 0.0f; },
                                  [area](float v) {
                                    if (area) area->SetValue(v);
                                  },
                                  destinationValue, duration)
               .SetEase(engine::tween::Ease::OutQuad)
               .SetTarget(static_cast<const engine::Tracked*>(this))
               .OnComplete([this] { OnTweenComplete(); });
}

void UIScrollPage::OnTweenComplete() {
  if (Object* o = eventListener.get()) o->SendMessage("OnCompleteSwipe", prevPageIndex_);
  prevPageIndex_ = pageIndex_;
}

}  // namespace scene
