#pragma once
// One row of the achievement list: its title and description in the current language,
// the coin reward, the progress as a percentage and a bar, and either the claim button
// (reached, not yet paid) or the check mark (paid).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/foundation/data/Achievement.h"

namespace game {

class AchievementPopupHandler;

class QuestHandler : public engine::Component {
 public:
  static constexpr const char* kName = "QuestWidget";
  // A row's width and height in world units.
  static constexpr float kWidth = 7.7f;
  static constexpr float kHeight = 2.3f;

  // A new row under `parent`, empty until SetData.
  static QuestHandler* Build(engine::Object* parent);

  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::TextMesh> titleText, descText, rewardText, percentText, claimText;
  engine::Ref<engine::SpriteRenderer> progressFill;
  engine::Ref<engine::UIItem> getButton;
  engine::Ref<engine::Object> checkMark;

  void SetData(std::shared_ptr<Data::Achievement> achievement, AchievementPopupHandler* parent);
  // The claim button: hands the row's achievement to the popup.
  void OnClickGet();

  const std::shared_ptr<Data::Achievement>& achievement() const { return achievement_; }

 private:
  std::shared_ptr<Data::Achievement> achievement_;
  engine::Ref<AchievementPopupHandler> parent_;
};

}  // namespace game
