#pragma once
// Small interface trees for the interface system's tests: an overlay canvas over the
// 720 x 1280 test screen (one canvas unit per pixel) and rectangles under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::test {

class UiTest : public ::testing::Test {
 protected:
  engine::test::TestApp t;

  Canvas* MakeCanvas(const std::string& name = "Canvas") {
    Object* o = Object::Create(name);
    return o->AddComponent<Canvas>();
  }
  // A rectangle of `size`, anchored and pivoted at the centre of its parent.
  static RectTransform* MakeRect(const std::string& name, Object* parent, Vec2 size = {100, 100},
                                 Vec2 anchoredPosition = {0, 0}) {
    Object* o = Object::Create(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(anchoredPosition);
    return r;
  }
  // Screen point of a rectangle's centre, through the camera that shows its canvas.
  static Vec2 ScreenCentre(RectTransform* r) {
    Vec3 c[4];
    r->GetWorldCorners(c);
    Vec3 mid = (c[0] + c[2]) * 0.5f;
    Canvas* canvas = r->gameObject()->GetComponentInParent<Canvas>();
    Camera* cam = canvas ? canvas->rootCanvas()->renderCamera() : nullptr;
    return cam ? engine::test::WorldToScreen(mid, cam) : mid.xy();
  }
};

}  // namespace engine::ui::test
