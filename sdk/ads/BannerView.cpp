#include "sdk/ads/BannerView.h"

#include <algorithm>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "sdk/ads/AdsTimer.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/common/StandInText.h"

namespace sdk::ads {
namespace {

constexpr float kFarX = 140000;
constexpr float kHalfHeight = 8;  // the strip camera's orthographic size

class BannerStrip : public engine::Component {};

engine::Ref<BannerStrip> MakeStrip(const AdSizeSpec& size, AdPosition position) {
  engine::Object* root = engine::Object::Create("MobileAdsBanner");
  engine::Object::DontDestroyOnLoad(root);
  root->transform().SetPosition({kFarX, 0, 0});
  auto* strip = root->AddComponent<BannerStrip>();
  engine::Object* camObj = engine::Object::Create("Camera", root);
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = kHalfHeight;
  cam->depth = 900;
  cam->clearColor = false;

  const float screenH = static_cast<float>(engine::Screen::height() > 0 ? engine::Screen::height() : 1);
  const float screenW = static_cast<float>(engine::Screen::width() > 0 ? engine::Screen::width() : 1);
  const float pxPerDp = engine::Screen::dpi() > 0 ? engine::Screen::dpi() / 160.0f : 1.0f;
  const float unitsPerPx = 2 * kHalfHeight / screenH;
  const float h = static_cast<float>(size.height) * pxPerDp * unitsPerPx;
  const float fullW = screenW * unitsPerPx;
  const float w = size.kind == AdSizeSpec::Kind::Fixed ? std::min(fullW, size.width * pxPerDp * unitsPerPx) : fullW;
  const float y = position == AdPosition::Bottom ? -kHalfHeight + h / 2 : kHalfHeight - h / 2;

  engine::Object* bar = engine::Object::Create("Strip", root);
  bar->transform().SetLocalPosition({0, y, 0});
  auto* mesh = bar->AddComponent<engine::MeshRenderer>();
  mesh->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
  mesh->colors = {{0.93f, 0.93f, 0.9f, 1}, {0.93f, 0.93f, 0.9f, 1}, {0.99f, 0.99f, 0.97f, 1}, {0.99f, 0.99f, 0.97f, 1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  engine::Object* label = engine::Object::Create("Text", bar);
  label->transform().SetLocalPosition({0, 0, -0.1f});
  auto* text = label->AddComponent<engine::TextMesh>();
  text->text = StandInText::Get("m_ad_banner", "Ad - banner stand-in");
  text->font = "Sans";
  text->size = std::max(0.2f, h * 0.4f);
  text->SetColor({0.4f, 0.4f, 0.45f, 1});
  StandInText::Style(text);
  return engine::Ref<BannerStrip>(strip);
}

}  // namespace

// The strip lives in the window while the view is shown; one per view.
struct StripSlot {
  engine::Ref<BannerStrip> strip;
};

BannerView::BannerView(std::string adUnitId, AdSizeSpec size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
  MobileAds::Shared().calls().Record("BannerView", {adUnitId_, position == AdPosition::Bottom ? "bottom" : "top"});
}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
  auto npa = request.extras.find("npa");
  MobileAds::Shared().calls().Record("BannerView.LoadAd", {adUnitId_, npa == request.extras.end() ? "" : "npa=" + npa->second});
  ++loads_;
  const LoadPlan plan = MobileAds::Shared().bannerLoads.Next();
  std::weak_ptr<BannerView> weak = weak_from_this();
  AdsTimer::After(plan.delay, [weak, plan] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    if (plan.fills) {
      self->info_ = plan.info;
      self->loaded_ = true;
    }
    MobileAds::Shared().reports().Deliver([self, plan] {
      if (self->destroyed_) return;
      if (plan.fills) self->OnBannerAdLoaded.Raise();
      else self->OnBannerAdLoadFailed.Raise(plan.error);
    });
  });
}

void BannerView::Show() {
  MobileAds::Shared().calls().Record("BannerView.Show", {adUnitId_});
  visible_ = true;
  UpdateStrip();
}

void BannerView::Hide() {
  MobileAds::Shared().calls().Record("BannerView.Hide", {adUnitId_});
  visible_ = false;
  UpdateStrip();
}

void BannerView::Destroy() {
  if (destroyed_.exchange(true)) return;
  MobileAds::Shared().calls().Record("BannerView.Destroy", {adUnitId_});
  visible_ = false;
  UpdateStrip();
}

ResponseInfo BannerView::GetResponseInfo() const { return info_; }

void BannerView::Click() {
  auto self = shared_from_this();
  MobileAds::Shared().reports().Deliver([self] {
    if (self->destroyed_) return;
    self->OnAdFullScreenContentOpened.Raise();
    self->OnAdFullScreenContentClosed.Raise();
  });
}

void BannerView::Pay(const AdValue& value) {
  auto self = shared_from_this();
  MobileAds::Shared().reports().Deliver([self, value] {
    if (!self->destroyed_) self->OnAdPaid.Raise(value);
  });
}

void BannerView::UpdateStrip() {
  if (!engine::App::TryCurrent()) return;
  if (!strip_) strip_ = std::make_unique<StripSlot>();
  const bool show = visible_ && loaded_ && !destroyed_;
  if (show && !strip_->strip) strip_->strip = MakeStrip(size_, position_);
  if (!show && strip_->strip) {
    engine::Object::Destroy(strip_->strip->gameObject());
    strip_->strip = {};
  }
}

}  // namespace sdk::ads
