#pragma once
// "ItemStorePopup": three of one in-level item or pre-level booster for coins, opened for
// the item the player tapped with none left. Too few coins opens the coin store on top and
// the item store waits for the player's return. Parameter: a boxed board::UseItem (1 to 8).
// It closes with none.
#include <any>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "src/board/core/BoardTypes.h"
#include "src/scene/IPopupWnd.h"

namespace game::shop {

class ItemStorePopupHandler : public engine::Component, public scene::IPopupWnd {
 public:
  static constexpr const char* kName = "ItemStorePopup";
  static constexpr int kAmount = 3;  // one purchase is three of the item

  struct Row {
    std::string itemId;
    int coins;
    std::string titleKey, nameKey, descKey, icon;
  };
  // The price table, shared by every opening.
  static const std::map<board::UseItem, Row>& itemPrices();

  static ItemStorePopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::Object> curtain;
  engine::Ref<engine::TextMesh> title, name, desc, coinCount, price;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextMesh> storeText;  // the coin store button's caption
  board::UseItem item = board::UseItem::DRILL;
  std::string storeItemName = "item_drill";

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnWillLeavePopup();
  void OnLeavePopup() override;
  void OnEscape();

  void OnClickItem();
  void OnClickStore();
  void OnClickClose();

 private:
  void WriteCoins();
  void WriteTexts();
  int itemToken_ = 0;
  int localeToken_ = 0;
};

}  // namespace game::shop
