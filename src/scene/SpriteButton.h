#pragma once
// A button drawn by a sprite, with a sprite for each of its states named in the sprite's
// collection, and look-ups of the buttons under a screen point.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace scene {

class SpriteButton : public engine::Component {
 public:
  // The sprite the button shows; the one on its object unless set.
  engine::Ref<engine::SpriteRenderer> sprite;

  void Awake() override;

  const std::string& ButtonDownSprite() const { return downName_; }
  const std::string& ButtonUpSprite() const { return upName_; }
  const std::string& ButtonPressedSprite() const { return pressedName_; }
  // Each stores the name and looks up its id in the sprite's collection (-1 when unknown).
  void SetButtonDownSprite(const std::string& name);
  void SetButtonUpSprite(const std::string& name);
  void SetButtonPressedSprite(const std::string& name);
  int buttonDownSpriteId() const { return downId_; }
  int buttonUpSpriteId() const { return upId_; }
  int buttonPressedSpriteId() const { return pressedId_; }

  // Shows the sprite and makes it the picture of every state.
  void SetSpriteName(const std::string& name);

  // The button on the first collider under the screen point, or nullptr.
  static SpriteButton* HitTest(const engine::Camera* camera, engine::Vec2 screenPosition);
  // Every button under the point, nearest first.
  static std::vector<SpriteButton*> HitTestAll(const engine::Camera* camera, engine::Vec2 screenPosition);

  // The position of `name` among the sprites of `collection`, or -1.
  static int SpriteIdByName(const std::string& collection, const std::string& name);

 private:
  int Lookup(const std::string& name) const;

  std::string downName_, upName_, pressedName_;
  int downId_ = -1, upId_ = -1, pressedId_ = -1;
};

}  // namespace scene
