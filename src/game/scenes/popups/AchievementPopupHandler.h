#pragma once
// "AchievementPopup": every achievement of the game data as a row with its progress in
// percent, the reached but unpaid ones first, then those not reached, then the paid ones;
// the player's coins above. A claim pays the achievement's coins, marks it paid, saves,
// asks for the upload of the wallet and the achievements and rebuilds the list. No
// parameter; closes with none.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/foundation/data/Achievement.h"
#include "src/game/scenes/QuestHandler.h"
#include "src/game/scenes/popups/PlayPopup.h"
#include "src/store/InventoryItem.h"

namespace game {

class AchievementPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "AchievementPopup";
  static AchievementPopupHandler* Build(engine::Object* popups);

  AchievementPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::ui::UIScrollableArea> pageArea;
  engine::Ref<engine::Object> pageContents;
  engine::Ref<engine::Object> topMask, bottomMask;
  engine::Ref<engine::TextMesh> coincount, titleText;
  std::vector<engine::Ref<QuestHandler>> questWidget;
  float widgetInterval = 2.5f;

  // Fills every achievement's percent from its counter, rounded down to a whole number
  // within [0, 100]; "fail" shows 100 once reached, else 0.
  static void UpdateProgress();

  void DoDataExchange() override;
  void OnClickGetCoin(const std::shared_ptr<Data::Achievement>& achievement);
  void OnClickClose();
  void OnChangedItem(const store::InventoryItem& item, int32_t change);

 protected:
  void Enter(const std::any& param) override;
  void Leave() override;
  void OnEscape() override;
  void OnLocaleChange() override;

 private:
  void WriteCoins();
  void BuildList();
  int itemToken_ = 0;
};

}  // namespace game
