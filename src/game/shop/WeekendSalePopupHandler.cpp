#include "src/game/shop/WeekendSalePopupHandler.h"

#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/StorePopupHandler.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game::shop {

WeekendSalePopupHandler* WeekendSalePopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* caption = nullptr;
  auto* h = BuildOffer<WeekendSalePopupHandler>(popups, kName, "m_weekend_sale", "weekend_sale", &caption);
  h->storeText = caption;
  h->desc = PopupParts::Label(h->gameObject(), "Desc", {0, -1.55f, -2}, 0.42f, PopupParts::kShop);
  return h;
}

void WeekendSalePopupHandler::OnEnter() {
  using scene::LocaleManager;
  for (engine::TextMesh* t : {storeText.get(), desc.get()})
    if (t) scene::LocaleManager::SetFont(t);
  if (storeText) storeText->text = LocaleManager::GetString("m_go_store");
  if (desc) desc->text = LocaleManager::GetString("m_weekend_sale_desc");
}

void WeekendSalePopupHandler::OnClickStore() {
  PopupParts::PlayClick();
  scene::Scene::QueuePopup(StorePopupHandler::kName);
  Close(false);
}

}  // namespace game::shop
