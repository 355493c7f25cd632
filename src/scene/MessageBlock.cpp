#include "src/scene/MessageBlock.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/ObjectExt2.h"

namespace scene {

using engine::Vec3;
using SvcPlatform::Diagnostics::Debugger;

std::string MessageBlock::Text() const {
  auto* text = message ? message->GetComponent<engine::TextMesh>() : nullptr;
  return text ? text->text : std::string();
}

void MessageBlock::SetText(const std::string& value) {
  if (auto* text = message ? message->GetComponent<engine::TextMesh>() : nullptr) text->text = value;
}

void MessageBlock::Show(engine::Camera* cam) {
  Debugger::Assert(cam != nullptr, "");
  if (!cam) return;
  gameObject()->SetParent(cam->gameObject());
  ObjectExt2::FadeIn(plane.get(), 0.3f, fadeTarget);
  ObjectExt2::Round(circle.get(), 28, 60, false);
  transform().SetLocalPosition(Vec3(0, 0, 1));
  UpdateScale(cam);
}

void MessageBlock::UpdateScale(engine::Camera* cam) {
  Debugger::Assert(cam != nullptr, "");
  if (!cam) return;
  const Vec3 s = GetCameraScale(cam);
  const float w = s.x, h = s.y;
  if (circle) circle->transform().SetLocalScale(Vec3(w, w, w));
  if (message) {
    const float m = w * 0.022500057f;
    message->transform().SetLocalScale(Vec3(m, m, m));
    message->transform().SetLocalPosition(Vec3(0, -0.15f * w, 1));
  }
  if (plane) plane->transform().SetLocalScale(Vec3(w, h, 1));
}

void MessageBlock::Hide() {
  engine::Ref<engine::Object> self(gameObject());
  auto off = [self] {
    if (self) self->SetActive(false);
  };
  if (!ObjectExt2::FadeOut(plane.get(), 0.3f, false, off)) off();
}

void MessageBlock::SetPlaneColor(engine::Color color) {
  if (auto* r = plane ? plane->GetComponent<engine::Renderer>() : nullptr) r->SetColor(color);
}

Vec3 MessageBlock::GetCameraScale(const engine::Camera* cam) {
  if (!cam) return Vec3(0, 0, 1);
  return Vec3(2 * cam->orthographicSize * cam->aspect(), 2 * cam->orthographicSize, 1);
}

}  // namespace scene
