#include "src/game/shop/ShopPopups.h"

#include "src/game/scenes/PlayEngineScene.h"
#include "src/game/shop/BeginnersBundlePopupHandler.h"
#include "src/game/shop/DailyPopupHandler.h"
#include "src/game/shop/DailySpinPopupHandler.h"
#include "src/game/shop/DontGiveUpBundlePopupHandler.h"
#include "src/game/shop/EventPackPopupHandler.h"
#include "src/game/shop/ItemStorePopupHandler.h"
#include "src/game/shop/StarterPackPopupHandler.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/game/shop/WeekendBundlePopupHandler.h"
#include "src/game/shop/WeekendSalePopupHandler.h"

namespace game::shop {

void ShopPopups::Register() {
  static const int id = PlayEngineScene::AddPopupBuilder([](engine::Object* popups) { BuildAll(popups); });
  (void)id;
}

void ShopPopups::BuildAll(engine::Object* popups) {
  StorePopupHandler::Build(popups);
  ItemStorePopupHandler::Build(popups);
  DailyPopupHandler::Build(popups);
  DailySpinPopupHandler::Build(popups);
  BeginnersBundlePopupHandler::Build(popups);
  WeekendBundlePopupHandler::Build(popups);
  DontGiveUpBundlePopupHandler::Build(popups);
  EventPackPopupHandler::Build(popups);
  StarterPackPopupHandler::Build(popups);
  WeekendSalePopupHandler::Build(popups);
}

}  // namespace game::shop
