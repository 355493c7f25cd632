#pragma once
// Tints a button's sprites and texts while it is held down and restores them on release.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
class UIItem;
}  // namespace engine

namespace scene {

class UIColorUpDown : public engine::Component {
 public:
  struct SpriteRecord {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color upColor = engine::Color::white();
  };
  struct TextRecord {
    engine::Ref<engine::TextMesh> text;
    engine::Color upColor = engine::Color::white();
  };

  engine::Ref<engine::Object> target;              // default: this object
  engine::Ref<engine::SpriteRenderer> buttonSprite;  // when set, its object is the target
  bool isChildTween = false;                       // the target's whole subtree, inactive parts too
  float tweenDuration = 0.2f;
  engine::Color downColor = engine::Color::white();
  std::vector<SpriteRecord> sprites;
  std::vector<TextRecord> texts;

  engine::Color UpColor() const { return upColor_; }
  void SetUpColor(engine::Color c) { upColor_ = c; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Captures again and shows the up colour on the target itself.
  void OnChangeTheme();
  // Records every element's colour when released; appends to what was recorded before.
  void SetColor(bool isChangeTheme);
  void OnDown(engine::UIItem* item);
  void OnUp(engine::UIItem* item);

 private:
  engine::Object* Target() const;
  void TweenAll(bool down);

  engine::Color upColor_ = engine::Color::white();
  engine::Ref<engine::UIItem> subscribed_;
  int downId_ = 0;
  int upId_ = 0;
};

}  // namespace scene
