#pragma once
// A thin automatic scroll bar for the toolkit's scrollable area: it builds its own thumb
// from three cubes (a middle and two end caps), sits at the right edge of the camera
// view, fades in while the user swipes and out when the content comes to rest, and
// squashes its thumb while the content is pulled past either end.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/IAutoScrollBar.h"
#include "engine/ui/UIScrollbar.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace scene {

class UIScrollbarExt : public engine::ui::UIScrollbar, public engine::ui::IAutoScrollBar {
 public:
  static constexpr const char* kMaterialName = "autoScrollMat";
  // Makes the toolkit's automatic-scroll-bar option build this bar.
  static void Install();

  engine::Color matColor{0, 0, 0, 0};
  std::shared_ptr<engine::Material> mat;  // the cubes' shared look, from the "autoScrollMat" resource
  engine::Ref<engine::Object> pivot, center, top, bot;
  float rightOffsetX = 0;
  float pivotPosY = 0;
  float thumbImgLength = 0;

  // Half a millimetre in world units through the bar's camera, worked out once.
  float SCROLLBAR_WIDTH();

  void InitScrollBar(float visibleAreaLength, float contentLength) override;
  void UpdateScrollBar(float visibleAreaLength, float contentLength) override;
  void AnimateShow() override;
  void AnimateHide() override;
  void UpdateThumbsPosition();

  // The material's colour, readable and settable like a renderer's: what the fades tween.
  engine::Color color() const { return matColor; }
  void SetColor(engine::Color c);

  void Awake() override;
  void Update() override;

  void SetBarData(float visible, float content);
  void CreateThumb();
  void UpdateScrollBarAppearance();
  void ResizeThumb(float flow);

 private:
  engine::Camera* BarCamera() const;
  // Half the world height of a cube (a unit square under its transform).
  static float HalfHeight(const engine::Object* cube);
  void PlaceCaps(float halfLength);

  float _SCROLLBAR_WIDTH = 0;
  bool _pulled = false;
};

}  // namespace scene
