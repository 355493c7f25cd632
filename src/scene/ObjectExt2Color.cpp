// The object tweens that change colour and alpha, and switching objects on and off.
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/core/Debugger.h"
#include "src/scene/ObjectExt2.h"

namespace scene {

namespace tw = engine::tween;
using engine::Color;
using engine::Renderer;
using SvcPlatform::Diagnostics::Debugger;

Renderer* ObjectExt2::FindColoredObject(engine::Object* go) {
  if (!go) return nullptr;
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) return sprite;
  if (auto* text = go->GetComponent<engine::TextMesh>()) return text;
  return go->GetComponent<Renderer>();
}

void ObjectExt2::Activate(engine::Object* go) {
  if (!go) return;
  if (auto* r = go->GetComponent<Renderer>()) r->SetEnabled(true);
  if (!go->activeSelf()) go->SetActive(true);
}

void ObjectExt2::Deactivate(engine::Object* go, bool autoDestruct, const std::function<void()>& onComplete) {
  if (!go) return;
  if (autoDestruct) {
    go->SetActive(false);
  } else if (auto* r = go->GetComponent<Renderer>()) {
    r->SetEnabled(false);
  } else {
    Debugger::LogWarning("Deactivate On Empty gameObejct");
  }
  if (onComplete) onComplete();
}

tw::Tween ObjectExt2::ChangeColor(engine::Object* go, Renderer* element, Color targetColor, float duration,
                                  std::function<void()> onComplete) {
  if (!element) return {};
  engine::Ref<engine::Object> ref(go);
  tw::Tween t = tw::DOColor(element, targetColor, duration).OnStart([ref] { Activate(ref.get()); });
  if (onComplete) t.OnComplete(std::move(onComplete));
  return t;
}

tw::Tween ObjectExt2::ChangeColor(engine::Object* go, float duration, Color targetColor,
                                  std::function<void()> onComplete) {
  Renderer* element = FindColoredObject(go);
  if (!element) return {};
  tw::CompleteTarget(element);
  return ChangeColor(go, element, targetColor, duration, std::move(onComplete));
}

tw::Tween ObjectExt2::FadeIn(engine::Object* go, float duration, float targetAlpha, std::function<void()> onComplete) {
  Renderer* element = FindColoredObject(go);
  if (!element) return {};
  Color c = element->color();
  element->SetColor(Color(c.r, c.g, c.b, 0));
  return ChangeColor(go, element, Color(c.r, c.g, c.b, targetAlpha), duration, std::move(onComplete));
}

tw::Tween ObjectExt2::FadeOut(engine::Object* go, float duration, bool deActivate, std::function<void()> onComplete) {
  Renderer* element = FindColoredObject(go);
  if (!element) return {};
  tw::CompleteTarget(element);
  Color c = element->color();
  engine::Ref<engine::Object> ref(go);
  return ChangeColor(go, element, Color(c.r, c.g, c.b, 0), duration, [ref, deActivate, onComplete] {
    Deactivate(ref.get(), deActivate, onComplete);
  });
}

namespace {

void CollectColoured(engine::Object* go, std::vector<engine::Object*>& out) {
  if (go->GetComponent<Renderer>()) out.push_back(go);
  for (engine::Transform* child : go->transform().children()) CollectColoured(child->gameObject(), out);
}

}  // namespace

namespace {

// One sequence, under the object's name, of a tween made for every coloured object of the
// tree; whatever ran under that name before is completed first.
tw::Sequence FadeTree(engine::Object* go, const std::function<tw::Tween(engine::Object*)>& fade) {
  tw::CompleteById(go->name());
  std::vector<engine::Object*> coloured;
  CollectColoured(go, coloured);
  tw::Sequence seq = tw::DOSequence();
  seq.SetId(go->name());
  for (engine::Object* o : coloured)
    if (tw::Tween t = fade(o)) seq.Insert(0, t);
  return seq;
}

}  // namespace

tw::Tween ObjectExt2::FadeInRecursively(engine::Object* go, float duration, float targetAlpha,
                                        std::function<void()> onComplete) {
  if (!go) return {};
  tw::Sequence seq = FadeTree(go, [&](engine::Object* o) { return FadeIn(o, duration, targetAlpha, {}); });
  if (onComplete) seq.OnComplete(std::move(onComplete));
  return seq;
}

tw::Tween ObjectExt2::FadeOutRecursively(engine::Object* go, float duration, bool deActivate,
                                         std::function<void()> onComplete) {
  if (!go) return {};
  tw::Sequence seq = FadeTree(go, [&](engine::Object* o) { return FadeOut(o, duration, false, {}); });
  engine::Ref<engine::Object> ref(go);
  seq.OnComplete([ref, deActivate, onComplete] { Deactivate(ref.get(), deActivate, onComplete); });
  return seq;
}

tw::Tween ObjectExt2::Blink(engine::Object* go, float freq) {
  if (freq <= 0) return {};
  Renderer* element = FindColoredObject(go);
  if (!element) return {};
  tw::KillTarget(element);
  Color c = element->color();
  element->SetColor(Color(c.r, c.g, c.b, 0));
  return tw::DOFade(element, 1, 1 / (2 * freq)).SetLoops(-1, tw::LoopType::Yoyo);
}

tw::Tween ObjectExt2::Blink2(engine::Object* go, int count, float period, float alphaMax) {
  Renderer* element = FindColoredObject(go);
  if (!element) return {};
  tw::KillTarget(element);
  Color c = element->color();
  element->SetColor(Color(c.r, c.g, c.b, 0));
  return tw::DOFade(element, alphaMax, period / 2).SetLoops(2 * count, tw::LoopType::Yoyo);
}

bool ObjectExt2::StopBlink(engine::Object* go) {
  Renderer* element = FindColoredObject(go);
  if (!element) return false;
  tw::KillTarget(element);
  element->SetColor(Color::white());
  return true;
}

}  // namespace scene
