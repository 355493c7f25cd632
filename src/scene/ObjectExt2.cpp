#include "src/scene/ObjectExt2.h"

#include "src/foundation/core/Debugger.h"

namespace scene {

namespace tw = engine::tween;
using SvcPlatform::Diagnostics::Debugger;

tw::Tween ObjectExt2::ShakeRot(engine::Object* go, float duration, float angle) {
  if (!go) {
    Debugger::LogError("ObjectExt2.ShakeRot : no object");
    return {};
  }
  tw::CompleteTarget(go);
  return tw::DOLocalRotate(go, {0, 0, angle}, duration, tw::RotateMode::Fast)
      .SetEase(tw::Ease::OutElastic, 0.1, 0.15)
      .From();
}

tw::Tween ObjectExt2::Bounce(engine::Object* go, float offsetY, int count, float period,
                             const std::optional<std::string>& tweenId) {
  if (!go) {
    Debugger::LogError("ObjectExt2.Bounce : no object");
    return {};
  }
  tw::CompleteTarget(go);
  const engine::Vec3 p = go->transform().position();
  tw::Tween t = tw::DOPath(go, {p, p + engine::Vec3{0, offsetY, 0}, p}, period, tw::PathType::CatmullRom, 10)
                    .SetEase(tw::Ease::OutBounce)
                    .SetLoops(count);
  if (tweenId) t.SetId(*tweenId);
  return t;
}

}  // namespace scene
