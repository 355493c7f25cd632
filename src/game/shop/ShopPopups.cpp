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

namespace {
int registration = 0;  // the builder's id while registered
}  // namespace

void ShopPopups::Register() {
  if (!registration) registration = PlayEngineScene::AddPopupBuilder([](engine::Object* popups) { BuildAll(popups); });
}

void ShopPopups::Unregister() {
  if (registration) PlayEngineScene::RemovePopupBuilder(registration);
  registration = 0;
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
