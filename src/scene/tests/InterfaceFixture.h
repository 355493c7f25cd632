#pragma once
// An overlay canvas over the 720 x 1280 test screen (one canvas unit per pixel) with a
// small sprite collection "kit" of known sizes, for the interface kit's tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scene::test {

class InterfaceTest : public ::testing::Test {
 protected:
  engine::test::TestApp t;
  engine::ui::Canvas* canvas = nullptr;

  void SetUp() override {
    engine::SpriteLibrary::Current().AddCollection("kit", R"({"pixelsPerUnit": 100, "sprites": {
        "dot_on":  {"size": [40, 40], "layers": [{"shape": "circle", "fill": "#ffffff"}]},
        "dot_off": {"size": [40, 40], "layers": [{"shape": "circle", "fill": "#888888"}]},
        "tile":    {"size": [80, 80], "layers": [{"shape": "rect", "fill": "#3070e0"}]}}})");
    canvas = engine::Object::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  }

  static engine::ui::RectTransform* Rect(const std::string& name, engine::Object* parent, engine::Vec2 size) {
    auto* r = engine::Object::Create(name, parent)->AddComponent<engine::ui::RectTransform>();
    r->SetSizeDelta(size);
    return r;
  }
  static engine::ui::Image* Picture(const std::string& name, engine::Object* parent, engine::Vec2 size,
                                    const std::string& sprite = "") {
    auto* image = Rect(name, parent, size)->gameObject()->AddComponent<engine::ui::Image>();
    if (!sprite.empty()) image->SetSprite("kit", sprite);
    return image;
  }
};

}  // namespace scene::test
