#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPass.h"

namespace engine::ui {

void Canvas::Awake() {
  RectTransform::Ensure(gameObject());
  if (App* app = App::TryCurrent()) {
    app->Service<UIPass>().Register(this);
    app->Service<EventSystem>();
  }
}

void Canvas::OnEnable() { UpdatePlacement(); }

void Canvas::SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : 1; }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const {
  Object* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Object* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

Camera* Canvas::renderCamera() const {
  if (isOverlay()) {
    App* app = App::TryCurrent();
    return app ? app->Service<UIPass>().overlayCamera() : nullptr;
  }
  if (worldCamera) return worldCamera.get();
  return Camera::main();
}

Rect Canvas::pixelRect() const {
  if (!isOverlay() && worldCamera) return worldCamera->pixelRect();
  App* app = App::TryCurrent();
  float w = app ? static_cast<float>(app->screenWidth()) : 0, h = app ? static_cast<float>(app->screenHeight()) : 0;
  return {0, 0, w, h};
}

void Canvas::UpdatePlacement() {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  Camera* cam = renderCamera();
  if (!rt || !cam) return;
  Rect px = pixelRect();
  if (!(px.width > 0 && px.height > 0)) return;
  float s = scaleFactor_;
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({px.width / s, px.height / s});
  Rect view = cam->WorldRect();
  float unitsPerPixel = view.height / cam->pixelRect().height;
  Vec3 centre{view.x + view.width * 0.5f, view.y + view.height * 0.5f, 0};
  if (isOverlay())
    centre.z = -static_cast<float>(sortingOrder);  // nearer draws later: higher orders on top
  else
    centre.z = cam->transform().position().z + planeDistance;
  transform().SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalScale({s * unitsPerPixel, s * unitsPerPixel, 1});
  transform().SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
  if (App* app = App::TryCurrent()) app->Service<UIPass>().Run();
}

}  // namespace engine::ui
