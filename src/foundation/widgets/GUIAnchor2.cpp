/*
 * Shifts and scales an object when the camera's aspect differs from the design's 3:2 or 2:3. Start
 * has to run first, because the layout steps read the position and scale it saves. RecalcLayout
 * picks the design aspect, drops the cases that need no change, and runs the horizontal step
 * before the vertical one.
 */
#include "src/foundation/widgets/GUIAnchor2.h"

#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "src/foundation/ext/Define.h"

namespace foundation {

std::string GUIAnchor2::Range::ToString() const {
  std::ostringstream os;
  os << "min(" << min << "), max(" << max << ")";
  return os.str();
}

void GUIAnchor2::Start() {
  position = transform().position();
  localScale = transform().localScale();
  RecalcLayout();
}

bool GUIAnchor2::IsPortrate() {
  auto* app = engine::App::TryCurrent();
  return !app || app->screenHeight() >= app->screenWidth();
}

void GUIAnchor2::RecalcLayout() {
  if (!viewCamera) {
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) engine::Console::LogWarning("Invalid Camera !!!");
    viewCamera = engine::Camera::main();
  }
  engine::Camera* cam = viewCamera.get();
  if (!cam) return;

  if (SvcModule::Utility::Define::IS_EDITOR)
    _aspect = cam->aspect() > 1 ? 1.5f : 0.6666667f;
  else
    _aspect = IsPortrate() ? 0.6666667f : 1.5f;

  float cameraAspect = cam->aspect();
  // Camera and design can disagree about orientation; inverting brings both to the same side of 1,
  // so 0.5 against a design of 1.5 becomes 2.
  if ((cameraAspect < 1 && _aspect > 1) || (cameraAspect > 1 && _aspect < 1)) cameraAspect = 1 / cameraAspect;
  if (engine::Approximately(cameraAspect, _aspect)) return;
  if (!(cameraAspect > range.min && cameraAspect < range.max)) return;
  RecalcLayoutNormal(cameraAspect);
  RecalcLayoutOrthgraphic(cameraAspect);
}

void GUIAnchor2::RecalcLayoutNormal(float cameraAspect) {
  engine::Camera* cam = viewCamera.get();
  if (!cam) return;
  const engine::Vec3 p = position, s = localScale, c = cam->transform().position();
  const float h = cam->orthographicSize, a = _aspect;
  auto& tr = transform();
  // With half-height 5, design 1.5, camera 1.2 and rate 1, the half-width shrinks from 7.5 to 6,
  // so a left-anchored object moves 1.5 right and keeps its distance to the edge. With both
  // anchors the offset from the camera is scaled by 0.8 instead.
  if (anchor.left && anchor.right)
    tr.SetPosition({rate * (p.x - c.x) * cameraAspect / a + c.x, p.y, p.z});
  else if (anchor.left)
    tr.SetPosition({p.x + rate * h * (a - cameraAspect), p.y, p.z});
  else if (anchor.right)
    tr.SetPosition({p.x - rate * h * (a - cameraAspect), p.y, p.z});

  if (scale == eScaleType::ALL)
    tr.SetLocalScale(tr.localScale() * (rate * cameraAspect / a));
  else if (scale == eScaleType::HORIZON)
    tr.SetLocalScale({s.x * rate * cameraAspect / a, s.y, s.z});
}

void GUIAnchor2::RecalcLayoutOrthgraphic(float cameraAspect) {
  engine::Camera* cam = viewCamera.get();
  if (!cam || !(cameraAspect < _aspect)) return;
  const engine::Vec3 p = position, s = localScale, c = cam->transform().position();
  // For design 1.5 and camera 1.2, k is 0.25: showing the full design width takes a quarter more
  // height, so with half-height 5 and rate 1 a top anchor moves up 1.25.
  const float h = cam->orthographicSize, a = _aspect, k = a / cameraAspect - 1;
  auto& tr = transform();
  if (anchor.top && anchor.bottom)
    tr.SetPosition({p.x, rate * a * (p.y - c.y) / cameraAspect + c.y, p.z});
  else if (anchor.top)
    tr.SetPosition({p.x, p.y + k * h * rate, p.z});
  else if (anchor.bottom)
    tr.SetPosition({p.x, p.y - k * h * rate, p.z});

  // ORTH_HORIZON changes y alone: for design 1.5, camera 1.2 and rate 1, a saved y of 2 becomes
  // 2.5.
  if (scale == eScaleType::ORTH_ALL)
    tr.SetLocalScale(tr.localScale() * (a * rate / cameraAspect));
  else if (scale == eScaleType::ORTH_HORIZON)
    tr.SetLocalScale({s.x, s.y * a * rate / cameraAspect, s.z});
}

}  // namespace foundation
