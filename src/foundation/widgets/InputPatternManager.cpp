#include "src/foundation/widgets/InputPatternManager.h"

#include <cmath>

#include "engine/core/Object.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "src/foundation/widgets/InputManager.h"

namespace foundation {

void InputPatternManager::RegisterPattern(const std::string& pattern, Callback callback) {
  Tollary::Diagnostics::Debugger::Assert(!pattern.empty());
  Tollary::Diagnostics::Debugger::Assert(callback && *callback);
  if (!callback || !*callback) return;
  auto* self = Instance();
  if (self && !self->map.count(pattern)) self->map.emplace(pattern, std::move(callback));
}

void InputPatternManager::UnRegisterPattern(const std::string& pattern, const Callback& callback) {
  Tollary::Diagnostics::Debugger::Assert(!pattern.empty());
  Tollary::Diagnostics::Debugger::Assert(callback && *callback);
  auto* self = Instance();
  if (!self) return;
  auto it = self->map.find(pattern);
  if (it != self->map.end() && it->second == callback) self->map.erase(it);
}

void InputPatternManager::Start() {
  if (!viewCamera) viewCamera = engine::Camera::main();
  downToken_ = InputManager::onMouseDown.Subscribe([this](engine::Vec3 p) { OnMouseDown(p); });
  dragToken_ = InputManager::onMouseDrag.Subscribe([this](engine::Vec3 p) { OnMouseDrag(p); });
  upToken_ = InputManager::onMouseUp.Subscribe([this](engine::Vec3 p) { OnMouseUp(p); });
}

void InputPatternManager::OnDestroy() {
  // The events outlive this component; a handler left behind would call a dead one.
  InputManager::onMouseDown.Unsubscribe(downToken_);
  InputManager::onMouseDrag.Unsubscribe(dragToken_);
  InputManager::onMouseUp.Unsubscribe(upToken_);
}

int32_t InputPatternManager::PatternIndex(engine::Vec3 mousePosition) const {
  engine::Camera* cam = viewCamera.get();
  if (!cam) return -1;
  engine::Vec3 world = cam->ScreenToWorldPoint(mousePosition);
  engine::Vec3 c = cam->transform().position();
  float dx = world.x - c.x, dy = world.y - c.y;
  float halfW = cam->orthographicSize * cam->aspect(), halfH = cam->orthographicSize;
  int d = dx < -halfW / 3 ? -1 : (dx < halfW / 3 ? 0 : 1);
  int e = dy < -halfH / 3 ? -1 : (dy < halfH / 3 ? 0 : 1);
  float cx = halfW * d * 2.0f / 3.0f, cy = halfH * e * 2.0f / 3.0f;
  if (std::hypot(dx - cx, dy - cy) < (halfW + halfH) / 10) return d + 3 * e + 5;
  return -1;
}

void InputPatternManager::OnMouseDown(engine::Vec3 position) {
  patternIndex = PatternIndex(position);
  if (patternIndex >= 0) pattern = std::to_string(patternIndex);
}

void InputPatternManager::OnMouseDrag(engine::Vec3 position) {
  int32_t index = PatternIndex(position);
  if (patternIndex >= 0 && index >= 0 && index != patternIndex) {
    patternIndex = index;
    pattern += std::to_string(index);
  }
}

void InputPatternManager::OnMouseUp(engine::Vec3 position) {
  if (patternIndex < 0 || PatternIndex(position) < 0) return;
  auto it = map.find(pattern);
  if (it == map.end()) return;
  Callback callback = it->second;  // the callback may unregister itself
  (*callback)();
}

}  // namespace foundation
