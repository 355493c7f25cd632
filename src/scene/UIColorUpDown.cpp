#include "src/scene/UIColorUpDown.h"

#include "engine/core/Object.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

namespace scene {

namespace tw = engine::tween;
using engine::Color;

namespace {

template <class T>
std::vector<T*> Collect(engine::Object* target, bool subtree) {
  return subtree ? target->GetComponentsInChildren<T>(true) : target->GetComponents<T>();
}

template <class T>
void Tint(T* element, Color to, float duration) {
  tw::KillTarget(static_cast<const void*>(element));
  tw::DOColor(element, to, duration);
}

}  // namespace

engine::Object* UIColorUpDown::Target() const {
  if (buttonSprite) return buttonSprite->gameObject();
  return target ? target.get() : gameObject();
}

void UIColorUpDown::Start() { SetColor(false); }

void UIColorUpDown::OnChangeTheme() { SetColor(true); }

void UIColorUpDown::SetColor(bool isChangeTheme) {
  engine::Object* t = Target();
  for (engine::SpriteRenderer* s : Collect<engine::SpriteRenderer>(t, isChildTween)) {
    const bool own = s->gameObject() == t;
    sprites.push_back({s, own ? upColor_ : s->color()});
    if (own && isChangeTheme) s->SetColor(upColor_);
  }
  for (engine::TextMesh* m : Collect<engine::TextMesh>(t, isChildTween)) {
    const bool own = m->gameObject() == t;
    texts.push_back({m, own ? upColor_ : m->color()});
    if (own && isChangeTheme) m->SetColor(upColor_);
  }
}

void UIColorUpDown::TweenAll(bool down) {
  engine::Object* t = Target();
  for (auto& r : sprites) {
    engine::SpriteRenderer* s = r.sprite.get();
    if (!s) continue;
    Color to = !down ? r.upColor : s->gameObject() == t ? downColor : r.upColor * downColor;
    Tint(s, to, tweenDuration);
  }
  for (auto& r : texts) {
    engine::TextMesh* m = r.text.get();
    if (!m) continue;
    Color to = !down ? r.upColor : m->gameObject() == t ? downColor : r.upColor * downColor;
    Tint(m, to, tweenDuration);
  }
}

void UIColorUpDown::OnDown(engine::UIItem*) { TweenAll(true); }
void UIColorUpDown::OnUp(engine::UIItem*) { TweenAll(false); }

void UIColorUpDown::OnEnable() {
  auto* item = GetComponent<engine::UIItem>();
  if (!item) return;
  subscribed_ = item;
  downId_ = item->OnDownUIItem.Add([this](engine::UIItem* i) { OnDown(i); });
  upId_ = item->OnUpUIItem.Add([this](engine::UIItem* i) { OnUp(i); });
}

void UIColorUpDown::OnDisable() {
  if (engine::UIItem* item = subscribed_.get()) {
    item->OnDownUIItem.Remove(downId_);
    item->OnUpUIItem.Remove(upId_);
  }
  subscribed_.reset();
}

}  // namespace scene
