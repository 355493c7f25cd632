#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/widgets/OffscreenCameraCapture.h"
#include "src/foundation/widgets/RenderTextureCamera.h"

using foundation::Color32;
using foundation::RenderTextureCamera;
using foundation::Texture2D;

namespace {

const char* kSprites = R"({
  "pixelsPerUnit": 10,
  "colors": { "red": "#ff0000" },
  "sprites": { "red": { "size": [10, 10], "layers": [ { "shape": "rect", "fill": "@red" } ] } }
})";

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A main camera with a green background, and a capture camera (half-height 1, blue
// background) looking at a red 1 x 1 square at the origin.
class RenderTextureCameraTest : public ::testing::Test {
 protected:
  RenderTextureCameraTest() {
    engine::SpriteLibrary::Current().AddCollection("rtc", kSprites);
    auto* mainObject = engine::Object::Create("Main Camera");
    mainObject->tag = "MainCamera";
    mainObject->transform().SetPosition({0, 0, -10});
    mainCamera = mainObject->AddComponent<engine::Camera>();
    mainCamera->backgroundColor = engine::Color(0, 1, 0, 1);
    auto* captureObject = engine::Object::Create("Capture Camera");
    captureObject->transform().SetPosition({0, 0, -10});
    captureCamera = captureObject->AddComponent<engine::Camera>();
    captureCamera->orthographicSize = 1;
    captureCamera->backgroundColor = engine::Color(0, 0, 1, 1);
    rtc = captureObject->AddComponent<RenderTextureCamera>();
    rtc->width = 40;
    rtc->height = 40;
    auto* square = engine::Object::Create("red")->AddComponent<engine::SpriteRenderer>();
    square->SetSprite("rtc", "red");
    square->size = {1, 1};
    RenderTextureCamera::capture = std::make_shared<foundation::OffscreenCameraCapture>();
    app.RunFrames(1);
  }
  ~RenderTextureCameraTest() override { RenderTextureCamera::capture.reset(); }
  engine::test::TestApp app;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* captureCamera = nullptr;
  RenderTextureCamera* rtc = nullptr;
};

}  // namespace

TEST_F(RenderTextureCameraTest, DrawsOnlyItsCameraOnRequest) {
  EXPECT_FALSE(captureCamera->enabled());  // draws nothing by itself
  Texture2D t = rtc->BuildTexture2D();
  ASSERT_EQ(t.width(), 40);
  ASSERT_EQ(t.height(), 40);
  EXPECT_EQ(t.GetPixel32(20, 20), kRed);
  EXPECT_EQ(t.GetPixel32(2, 2), kBlue);
  EXPECT_EQ(t.GetPixel32(37, 37), kBlue);
  EXPECT_EQ(t.applyCount(), 1);
  // Everything is as it was.
  EXPECT_FALSE(captureCamera->enabled());
  EXPECT_TRUE(mainCamera->enabled());
  EXPECT_EQ(app.app().screenWidth(), 720);
  EXPECT_EQ(app.app().screenHeight(), 1280);
}

TEST_F(RenderTextureCameraTest, IntoAGivenTextureAndClear) {
  Texture2D same(40, 40), wrong(10, 10);
  EXPECT_TRUE(rtc->BuildTexture2D(same));
  EXPECT_EQ(same.GetPixel32(20, 20), kRed);
  EXPECT_FALSE(rtc->BuildTexture2D(wrong));
  EXPECT_TRUE(app.log().Contains("the texture is 10 x 10, not 40 x 40"));
  captureCamera->cullingMask = 0x5u;
  rtc->Clear();
  EXPECT_EQ(captureCamera->cullingMask, 0x5u);
}

TEST_F(RenderTextureCameraTest, FullScreenAndNoCapture) {
  auto* o = engine::Object::Create("Full");
  o->AddComponent<engine::Camera>();
  auto* full = o->AddComponent<RenderTextureCamera>();
  full->useFullScreen = true;
  app.RunFrames(1);
  EXPECT_EQ(full->width, 720);
  EXPECT_EQ(full->height, 1280);

  RenderTextureCamera::capture.reset();
  Texture2D t = rtc->BuildTexture2D();
  EXPECT_EQ(t.GetPixel32(20, 20), Color32{});
  EXPECT_TRUE(app.log().Contains("no camera capture installed"));
}
