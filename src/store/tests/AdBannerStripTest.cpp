// The translucent strip behind the banner, as the player sees it: a headless picture of
// a red scene with the banner shown and hidden.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "src/store/tests/AdsFixture.h"

namespace {

using namespace adstest;

class StripBanner final : public Banner {
 public:
  bool visible = false, hidden = false;
  void Reload() override {}
  void Initialize() override {}
  void Load(std::function<void(bool)> callback) override {
    if (callback) callback(true);
  }
  int GetBannerHeightInPixel() override { return 20; }
  void Show() override { visible = true, hidden = false; }
  void Destroy() override {}
  void Hide() override { visible = false, hidden = true; }
  bool IsVisibleImpl() override { return visible; }
  bool IsLoadableImpl() override { return true; }
  bool IsLoadedImpl() override { return true; }
  bool IsHiddenImpl() override { return hidden; }
  const char* ClassName() const override { return "StripBanner"; }
};

class FixedHeightHelper final : public IMediationHelper {
 public:
  void Initialize() override {}
  void SetAdsMuted(bool) override {}
  int GetBannerHeightInPixel(AdSize) override { return 20; }
};

class AdBannerStripTest : public AdsFixture {
 public:
  AdBannerStripTest() {
    screen = {72, 128};
    MakeApp();
    engine::Object::Create("sceneCam")->AddComponent<engine::Camera>()->backgroundColor = engine::Color(1, 0, 0, 1);
    renderer = std::make_unique<engine::HeadlessRenderer>(t->app());
    store::AdManager::SetMediationHelper(std::make_shared<FixedHeightHelper>(), MediationInitTiming::Early);
    Banner::AddCreateInstance([this](const std::string&, bool, const std::string&, AdSize) {
      banner = std::make_shared<StripBanner>();
      return banner;
    });
  }
  ~AdBannerStripTest() override { renderer.reset(); }

  std::unique_ptr<engine::HeadlessRenderer> renderer;
  std::shared_ptr<StripBanner> banner;
};

uint8_t Red(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }

TEST_F(AdBannerStripTest, SeventyPercentBlackBehindTheShownBannerAndNothingOnceHidden) {
  ASSERT_TRUE(renderer->ok());
  StartRunning();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->visible) << "the loaded banner shows itself";
  EXPECT_EQ(ads->bannerBgRect(), (engine::Rect{0, 108, 72, 128}));

  struct Case {
    const char* what;
    bool shown;
  };
  // Red under 0.7 black keeps 30 % of its red: 0.3 x 255 rounds to 76 or 77.
  for (Case c : {Case{"shown", true}, Case{"hidden", false}, Case{"shown again", true}}) {
    SCOPED_TRACE(c.what);
    if (c.shown) ads->ShowBanner();
    else ads->HideBanner();
    t->Step();
    engine::Image shot = renderer->Capture();
    ASSERT_FALSE(shot.empty());
    // To look at the pictures: NINEFOLD_TEST_SHOTS=<folder>.
    if (const char* dir = std::getenv("NINEFOLD_TEST_SHOTS"))
      engine::SavePng(shot, (fs::path(dir) / ("banner-strip-" + std::string(c.what) + ".png")).string());
    EXPECT_EQ(shot.At(36, 50), 0xFFFF0000u) << "above the banner the scene is untouched";
    EXPECT_EQ(shot.At(36, 107), 0xFFFF0000u);
    for (int y : {108, 118, 127}) {
      for (int x : {0, 36, 71}) {
        const uint32_t p = shot.At(x, y);
        if (c.shown) {
          EXPECT_NEAR(Red(p), 76.5, 1.5) << x << "," << y;
          EXPECT_EQ(p & 0xFF00FFFFu, 0xFF000000u) << "black over red: no green or blue";
        } else {
          EXPECT_EQ(p, 0xFFFF0000u) << x << "," << y;
        }
      }
    }
  }
  ads->Stop();
  t->Step();
  EXPECT_EQ(renderer->Capture().At(36, 120), 0xFFFF0000u) << "a stopped manager draws no strip";
}

}  // namespace
