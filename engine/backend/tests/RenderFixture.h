#pragma once
// A headless App with the offscreen renderer, a small test collection of flat-coloured
// sprites and a camera that shows 20 pixels per world unit on a 100 x 200 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestApp.h"

namespace engine::test {

inline const char* kTestSprites = R"({
  "pixelsPerUnit": 10,
  "colors": { "red": "#ff0000", "green": "#00ff00", "blue": "#0000ff" },
  "sprites": {
    "red":   { "size": [10, 10], "layers": [ { "shape": "rect", "fill": "@red" } ] },
    "green": { "size": [10, 10], "layers": [ { "shape": "rect", "fill": "@green" } ] },
    "blue":  { "size": [10, 10], "layers": [ { "shape": "rect", "fill": "@blue" } ] },
    "halves": { "size": [20, 10], "layers": [
      { "shape": "rect", "center": [0.25, 0.5], "size": [0.5, 1], "fill": "@red" },
      { "shape": "rect", "center": [0.75, 0.5], "size": [0.5, 1], "fill": "@blue" } ] },
    "frame": { "size": [30, 30], "border": [10, 10, 10, 10], "layers": [
      { "shape": "rect", "fill": "@green" },
      { "shape": "rect", "center": [0.5, 0.5], "size": [0.3333334, 0.3333334], "fill": "@blue" } ] }
  }
})";

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() : t(Options()), renderer(t.app()) {
    SpriteLibrary::Current().AddCollection("test", kTestSprites);
    camObject = Object::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition({0, 0, -10});
    camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();
    dir = std::filesystem::temp_directory_path() /
          ("ninefold-render-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  ~RenderFixture() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static TestAppOptions Options() {
    TestAppOptions o;
    o.screenWidth = 100;
    o.screenHeight = 200;
    return o;
  }

  SpriteRenderer* Sprite(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(position);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSprite("test", name);
    s->size = size;
    return s;
  }

  // Renders through App::Screenshot and reads the file back.
  Image Shot() {
    std::string path = (dir / "shot.png").string();
    EXPECT_TRUE(t.app().Screenshot(path));
    return LoadPng(path);
  }

  // The pixel under a world point as the main camera sees it.
  static uint32_t At(const Image& img, Camera* cam, Vec3 world) {
    Vec3 s = cam->WorldToScreenPoint(world);
    int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
    return img.At(x, y) & 0xFFFFFFu;
  }

  TestApp t;
  HeadlessRenderer renderer;
  Object* camObject;
  Camera* camera;
  std::filesystem::path dir;
};

// One particle of `sprite`, `size` across, standing still at `at` (in `parent`'s space).
inline ParticleEmitter* StillParticle(Object* parent, Vec3 at, const char* collection, const char* sprite, float size) {
  auto* e = Object::Create("fx", parent)->AddComponent<ParticleEmitter>();
  e->transform().SetLocalPosition(at);
  e->collection = collection;
  e->spriteName = sprite;
  e->startSpeed = 0;
  e->gravity = {0, 0, 0};
  e->startSize = size;
  e->startLifetime = 100;
  e->burstCount = 1;
  e->Play();
  return e;
}

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0x000000;

}  // namespace engine::test
