#pragma once
// "StorePopup", the coin shop: eight bundles and six coin packs for real money through the
// director's purchase road, the coin balance, and a restore button off Android. Page 1 is
// a short selection for this player (two bundles, two coin packs, a button for more);
// page 2 lists every bundle the player may buy, then every coin pack, in a list that
// scrolls. It takes no parameter and closes with none.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/UIItem.h"
#include "engine/render/ClipRect.h"
#include "engine/render/TextMesh.h"
#include "src/game/scenes/TimerHandler.h"
#include "src/game/shop/ContentScroll.h"
#include "src/game/shop/ProductTiles.h"
#include "src/scene/IPopupWnd.h"
#include "src/store/InventoryItem.h"

namespace game::shop {

class StorePopupHandler : public engine::Component, public scene::IPopupWnd {
 public:
  static constexpr const char* kName = "StorePopup";
  static constexpr const char* kPlacement = "store_popup";
  static const std::vector<std::string> bundleList;
  static const std::vector<std::string> coinList;
  // Where page 1 puts its two bundles and two coin packs, and page 2 its first tile.
  static constexpr engine::Vec3 kUpperBundle{0, 4.45f, -6}, kLowerBundle{0, 0.5f, -6};
  static constexpr engine::Vec3 kUpperCoin{0, -2.6f, -5}, kLowerCoin{0, -4.65f, -5};

  static StorePopupHandler* Build(engine::Object* popups);

  engine::Ref<engine::Object> curtain;
  std::vector<engine::Ref<engine::Object>> restoreObjs;
  engine::Ref<engine::Object> moreOffers;
  engine::Ref<engine::TextMesh> coincount;
  // Page 2's list window and page 1's panel: what each page is seen through.
  engine::Ref<engine::ClipRect> mask1, mask2;
  std::vector<engine::Ref<engine::Object>> pages;
  engine::Ref<engine::Object> content;
  engine::Ref<ContentScroll> scroll;
  std::vector<engine::Ref<PackageItemHandler>> bundles;
  std::vector<engine::Ref<CoinItemHandler>> coins;
  engine::Ref<TimerHandler> timer;
  engine::Ref<engine::TextMesh> titleText, moreText, restoreText;
  int itemCount = 0;
  int currentPage = 1;
  float contentLength = 0;

  void Awake() override;
  void DoDataExchange() override;
  void OnEnterPopup(const std::any& param) override;
  void OnWillLeavePopup();
  void OnLeavePopup() override;
  void OnEscape();

  void OnClickBuy(engine::UIItem* ui);
  void BuyCoin(const std::string& name);
  void OnClickMoreOffers();
  void OnClickRestore();
  void OnClickClose();
  void Refresh() { SetPage(currentPage); }
  void SetPage(int page);

  // The bundle ids of page 1 (upper, lower) and its coin packs, for this player and day.
  struct Page1 {
    std::string upper, lower, coinUpper, coinLower;
  };
  static Page1 ArrangePage1(bool beginnerEligible, bool weekend, bool payer, bool android);
  // The bundle tile indexes page 2 lists, top first.
  static std::vector<int> ArrangePage2(bool beginnerEligible, bool weekend, bool payer);
  // The beginners bundle is not bought and level 12 is cleared.
  static bool BeginnerEligible();
  // A price text as `textFont` can show it: only the characters its font draws; a won or
  // yen price ("KRW 1,200") becomes its amount and sign in the other-language font and
  // outline, any other in the English font and outline.
  static std::string GetRevisionText(const std::string& text, engine::TextMesh* textFont);

 private:
  void WriteCoins();
  // The fourteen tiles from the pool, named after their ids and bound to this popup; and
  // back to the pool, unbound.
  void TakeTiles();
  // The footer's row, above the banner advertisement and the safe area.
  void PlaceFooter();
  void GiveBackTiles();
  // Brings both masks back to the windows of the layout and switches them on.
  void RebuildMasks();
  void WriteCaptions();
  void Place(engine::Object* tile, engine::Object* parent, engine::Vec3 at);
  PackageItemHandler* Bundle(const std::string& id) const;
  CoinItemHandler* Coin(const std::string& id) const;
  int itemToken_ = 0;
  int localeToken_ = 0;
};

}  // namespace game::shop
