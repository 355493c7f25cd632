#include "src/scene/ui/SelectableEffectShadow.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"

namespace SvcModule {

using engine::Vec2;
using engine::ui::Shadow;

void SelectableEffectShadow::LookUp() {
  if (_looked) return;
  _selectable = GetComponent<engine::ui::Selectable>();
  engine::ui::Selectable* s = _selectable.get();
  if (!s || !s->targetGraphic) return;  // looked up again once there is something to find
  _looked = true;
  for (Shadow* shadow : s->targetGraphic->gameObject()->GetComponentsInChildren<Shadow>()) {
    _shadows.emplace_back(shadow);
    _baseDistances[shadow] = shadow->effectDistance;
  }
}

void SelectableEffectShadow::Awake() { LookUp(); }

void SelectableEffectShadow::OnEnable() {
  LookUp();
  _upTweens.clear();
  _downTweens.clear();
  ResetDistance();
}

void SelectableEffectShadow::ResetDistance() {
  for (auto& s : _shadows)
    if (s) s->effectDistance = _baseDistances[s.get()];
}

float SelectableEffectShadow::FadeDuration() const {
  engine::ui::Selectable* s = _selectable.get();
  return s ? s->colors.fadeDuration : 0;
}

bool SelectableEffectShadow::Holds(const std::vector<Shadow*>& list, Shadow* s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

void SelectableEffectShadow::StartDown() {
  LookUp();
  for (auto& s : _shadows) {
    if (!s || Holds(_downTweens, s.get())) continue;
    _downTweens.push_back(s.get());
    engine::StartRoutine(this, CoDown(s));
  }
}

void SelectableEffectShadow::StartUp() {
  LookUp();
  for (auto& s : _shadows) {
    if (!s || Holds(_upTweens, s.get())) continue;
    _upTweens.push_back(s.get());
    engine::StartRoutine(this, CoUp(s));
  }
}

void SelectableEffectShadow::OnPointerEnter(engine::ui::PointerEventData&) {
  _hovered = true;
  StartDown();
}

void SelectableEffectShadow::OnPointerDown(engine::ui::PointerEventData&) {
  _pressed = true;
  StartDown();
}

void SelectableEffectShadow::OnPointerUp(engine::ui::PointerEventData&) {
  _pressed = false;
  StartUp();
}

void SelectableEffectShadow::OnPointerExit(engine::ui::PointerEventData&) {
  _hovered = false;
  StartUp();
}

engine::Routine SelectableEffectShadow::CoDown(engine::Ref<Shadow> shadow) {
  Shadow* key = shadow.get();
  Vec2 base = _baseDistances[key];
  float baseLength = base.Length();
  float duration = baseLength > 0 ? shadow->effectDistance.Length() / baseLength * FadeDuration() : 0;
  double time = 0;
  while (shadow) {
    Vec2 d = shadow->effectDistance;
    if ((d.x <= 0 && d.y <= 0) || !(_pressed && _hovered)) break;
    time += engine::Time::deltaTime();
    float k = duration > 0 ? engine::Clamp01(static_cast<float>(time / duration)) : 1;
    shadow->effectDistance = base * (1 - k);
    co_await engine::NextFrame{};
  }
  std::erase(_downTweens, key);
}

engine::Routine SelectableEffectShadow::CoUp(engine::Ref<Shadow> shadow) {
  Shadow* key = shadow.get();
  Vec2 base = _baseDistances[key];
  float baseLength = base.Length();
  float duration =
      baseLength > 0 ? (baseLength - shadow->effectDistance.Length()) / baseLength * FadeDuration() : 0;
  double time = 0;
  while (shadow) {
    Vec2 d = shadow->effectDistance;
    if ((d.x >= base.x && d.y >= base.y) || (_pressed && _hovered)) break;
    time += engine::Time::deltaTime();
    float k = duration > 0 ? engine::Clamp01(static_cast<float>(time / duration)) : 1;
    shadow->effectDistance = base * k;
    co_await engine::NextFrame{};
  }
  std::erase(_upTweens, key);
}

}  // namespace SvcModule
