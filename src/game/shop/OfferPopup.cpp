#include "src/game/shop/OfferPopup.h"

#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/ProductTiles.h"
#include "src/store/CoffertonInstance.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"

namespace game::shop {

using SvcModule::TLSound::TLSoundHelper;

engine::Object* OfferPopup::BuildFrame(engine::Object* member, OfferPopup* handler, const std::string& pictureName,
                                       engine::TextMesh** price) {
  PopupParts::AddCameraAndCurtain(member);
  handler->curtain = PopupParts::Dim(member);
  PopupParts::Panel(member, "Panel", {0, 0, -1}, {8.2f, 10.6f});
  handler->titleText = PopupParts::Label(member, "Title", {-0.3f, 4.45f, -2}, 0.58f, PopupParts::kShop);
  PopupParts::CloseButton(
      member, {3.55f, 4.55f, -2}, [handler] { handler->OnClickClose(); }, "CloseButton", PopupParts::kShop);
  handler->picture = PopupParts::Picture(member, "Picture", pictureName, {0, 1.4f, -2}, 2.0f, PopupParts::kShop);
  engine::UIItem* buy = PopupParts::Button(
      member, "Buy", {0, -3.75f, -2}, {4.2f, 1.3f}, [handler] { handler->OnClickBuy(); }, "button", PopupParts::kShop);
  if (price) *price = PopupParts::Caption(buy);
  engine::Object* rewards = engine::Object::Create("Rewards", member);
  rewards->transform().SetLocalPosition({0, -1.15f, -2});
  handler->rewards_ = rewards;
  return member;
}

void OfferPopup::Awake() {
  Handle("DoDataExchange", &OfferPopup::DoDataExchange);
  Handle("OnEnterPopup", &OfferPopup::OnEnterPopup);
  Handle("OnWillLeavePopup", &OfferPopup::OnWillLeavePopup);
  Handle("OnLeavePopup", &OfferPopup::OnLeavePopup);
  HandleWith("OnEscape", [this](const std::any&) -> std::any {
    OnEscape();
    return {};
  });
}

void OfferPopup::OnEnterPopup(const std::any&) {
  TLSoundHelper::Play("popup");
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { WriteTitle(); });
  WriteTitle();
  FillRewards();
  OnEnter();
}

void OfferPopup::FillRewards() {
  engine::Object* row = rewards_.get();
  store::CoffertonInstance* catalogue = store::CoffertonInstance::Instance();
  const store::ShopItem* item = catalogue ? catalogue->GetShopItemByID(ProductId()) : nullptr;
  if (!listRewards_ || !row || !item || !row->transform().children().empty()) return;
  const size_t n = item->rewards.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& reward = item->rewards[i];
    const std::string icon = reward.itemId == store::kCoinId ? "coin" : PackageItemHandler::IconOf(reward.itemId);
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 1.6f;
    PopupParts::Picture(row, "Icon" + std::to_string(i), icon.empty() ? "magicarrow" : icon, {x, 0.25f, 0}, 0.9f,
                        PopupParts::kShop);
    PopupParts::Label(row, "Count" + std::to_string(i), {x, -0.6f, -0.1f}, 0.42f, PopupParts::kShop)->text =
        "x" + std::to_string(reward.count);
  }
}

void OfferPopup::WriteTitle() {
  if (!titleText) return;
  scene::LocaleManager::SetFont(titleText.get());
  titleText->text = scene::LocaleManager::GetString(titleKey_);
}

void OfferPopup::OnClickClose() {
  PopupParts::PlayClick();
  OnEscape();
}

void OfferPopup::OnWillLeavePopup() { TLSoundHelper::Play("popdown"); }

void OfferPopup::OnLeavePopup() {
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  localeToken_ = 0;
  OnLeave();
}

void OfferPopup::Close(const std::any& result) { scene::Scene::ClosePopup(gameObject()->name(), result); }

}  // namespace game::shop
