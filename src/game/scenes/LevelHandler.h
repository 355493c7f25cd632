#pragma once
// One button of the level map: the level's number, its lock and its stars.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/data/LevelData.h"
#include "src/scene/IHandlerBase.h"

namespace game {

class LevelHandler : public engine::Component, public scene::IHandlerBase {
 public:
  static constexpr int kStarSlots = 3;
  static constexpr const char* kOn = "btn_level-on";
  static constexpr const char* kOff = "btn_level-off";

  engine::Ref<engine::SpriteRenderer> btnSprite;
  engine::Ref<engine::TextMesh> levelnum;
  std::shared_ptr<Data::LevelData> level;
  std::vector<engine::Ref<engine::Object>> star, emptyStar;

  // A button with its collider, number and star slots under `parent`.
  static LevelHandler* Build(engine::Object* parent);

  void Awake() override;
  // Shows `data`; a developer profile sees every level unlocked (in memory only).
  void SetData(std::shared_ptr<Data::LevelData> data);
  void DoDataExchange() override;
  void OnClick_Self();
};

}  // namespace game
