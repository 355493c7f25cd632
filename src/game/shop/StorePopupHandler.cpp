#include "src/game/shop/StorePopupHandler.h"

#include <algorithm>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/input/BoxCollider.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ClipRect.h"
#include "engine/render/GlyphQuery.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/scene/DirectorFonts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/scene/kit/JewelBannerAnchor.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/Wallet.h"

namespace game::shop {

using SvcModule::TLSound::TLSoundHelper;

const std::vector<std::string> StorePopupHandler::bundleList{"beginnersbundle", "weekendbundle", "amethystbundle",
                                                             "crystalbundle",   "rubybundle",    "emeraldbundle",
                                                             "sapphirebundle",  "diamondbundle"};
const std::vector<std::string> StorePopupHandler::coinList{"coin35", "coin200", "coin420", "coin870", "coin1800", "coin3800"};

namespace {

constexpr engine::Vec2 kPanelSize{8.9f, 15.9f};
// The footer's buttons: their row at its lowest, their height, and the room they keep
// above the banner advertisement.
constexpr float kFooterY = -6.85f, kFooterHeight = 0.9f, kFooterGap = 0.08f;

bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

StorePopupHandler* StorePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups, PopupParts::kShop);
  auto* h = member->AddComponent<StorePopupHandler>();
  h->curtain = PopupParts::Dim(member);
  PopupParts::Panel(member, "Panel", {0, 0, -1}, kPanelSize);

  engine::Object* page1 = engine::Object::Create("Page1", member);
  engine::Object* page2 = engine::Object::Create("Page2", member);
  engine::Object* content = engine::Object::Create("content", page2);
  h->pages = {page1, page2};
  h->content = content;
  auto* scroll = page2->AddComponent<ContentScroll>();
  scroll->content = content;
  scroll->camera = scene::Scene::GetCamera(member);
  h->scroll = scroll;

  RegisterProductTiles();

  // The list is seen only in its window; above and below it, taps meet the header and
  // the footer, not the tiles scrolled out of sight.
  h->mask1 = page2->AddComponent<engine::ClipRect>();
  h->mask2 = page1->AddComponent<engine::ClipRect>();
  h->RebuildMasks();
  for (const auto& [name, y, height] : {std::tuple{"HeaderCover", 7.3f, 1.4f}, std::tuple{"FooterCover", -7.3f, 2.2f}}) {
    engine::Object* cover = engine::Object::Create(name, page2);
    cover->transform().SetLocalPosition({0, y, -7});
    cover->AddComponent<engine::BoxCollider>()->size = {8.8f, height, 0.2f};
  }
  h->titleText = PopupParts::Label(member, "Title", {0.75f, 7.3f, -7.5f}, 0.6f, PopupParts::kShop);
  PopupParts::Picture(member, "CoinIcon", "coin", {-3.45f, 7.3f, -7.5f}, 0.55f, PopupParts::kShop);
  h->coincount = PopupParts::Label(member, "CoinCount", {-3.0f, 7.3f, -7.5f}, 0.48f, PopupParts::kShop);
  h->coincount->anchor = engine::TextAnchor::MiddleLeft;
  h->coincount->alignment = engine::TextAlignment::Left;
  PopupParts::CloseButton(
      member, {3.75f, 7.3f, -7.5f}, [h] { h->OnClickClose(); }, "CloseButton", PopupParts::kShop);

  engine::UIItem* more = PopupParts::Button(
      member, "MoreOffers", {1.25f, kFooterY, -7.5f}, {4.6f, kFooterHeight}, [h] { h->OnClickMoreOffers(); }, "button",
      PopupParts::kShop);
  h->moreOffers = more->gameObject();
  h->moreText = PopupParts::Caption(more);
  engine::UIItem* restore = PopupParts::Button(
      member, "Restore", {-2.75f, kFooterY, -7.5f}, {2.5f, kFooterHeight}, [h] { h->OnClickRestore(); }, "button_blue",
      PopupParts::kShop);
  h->restoreObjs = {restore->gameObject()};
  h->restoreText = PopupParts::Caption(restore);
  return h;
}

void StorePopupHandler::Awake() {
  Handle("DoDataExchange", &StorePopupHandler::DoDataExchange);
  Handle("OnEnterPopup", &StorePopupHandler::OnEnterPopup);
  Handle("OnWillLeavePopup", &StorePopupHandler::OnWillLeavePopup);
  Handle("OnLeavePopup", &StorePopupHandler::OnLeavePopup);
  Handle("OnEscape", &StorePopupHandler::OnEscape);
}

void StorePopupHandler::DoDataExchange() {
  for (auto& o : restoreObjs)
    if (o) o->SetActive(!IsAndroid());
  WriteCoins();
}

void StorePopupHandler::OnEnterPopup(const std::any&) {
  if (curtain) curtain->SetActive(true);
  TLSoundHelper::Play("popup");
  itemToken_ = store::Wallet::itemChangedCallback().Subscribe([this](store::InventoryItem, int32_t) { WriteCoins(); });
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { WriteCaptions(); });
  TakeTiles();
  for (size_t i = 0; i < bundles.size(); ++i)
    if (bundles[i]) bundles[i]->Init(bundleList[i]);
  for (size_t i = 0; i < coins.size(); ++i)
    if (coins[i]) coins[i]->Init(coinList[i]);
  WriteCaptions();
  SetPage(1);
  if (timer) timer->SetCallback([this] { Refresh(); });
  PlaceFooter();
}

void StorePopupHandler::PlaceFooter() {
  const float above = scene::JewelBannerAnchor::AboveBanner(scene::Scene::GetCamera(gameObject()));
  const float y = std::max(kFooterY, above + kFooterHeight / 2 + kFooterGap);
  for (engine::Object* o : {moreOffers.get(), restoreObjs.empty() ? nullptr : restoreObjs[0].get()})
    if (o) {
      const engine::Vec3 p = o->transform().localPosition();
      o->transform().SetLocalPosition({p.x, y, p.z});
    }
}

void StorePopupHandler::TakeTiles() {
  GiveBackTiles();
  engine::Object* parent = pages.empty() ? gameObject() : pages[0].get();
  for (const std::string& id : bundleList) {
    auto* tile = TLPool::GetItem<PackageItemHandler>(PackageItemHandler::kTemplate, parent);
    if (tile) {
      tile->gameObject()->SetName(id);
      tile->onBuy = [this](engine::UIItem* ui) { OnClickBuy(ui); };
    }
    bundles.emplace_back(tile);
  }
  for (const std::string& id : coinList) {
    auto* tile = TLPool::GetItem<CoinItemHandler>(CoinItemHandler::kTemplate, parent);
    if (tile) {
      tile->gameObject()->SetName(id);
      tile->onBuy = [this](const std::string& name) { BuyCoin(name); };
    }
    coins.emplace_back(tile);
  }
  PackageItemHandler* weekend = bundles[1].get();
  timer = weekend && weekend->timer ? weekend->timer->GetComponent<TimerHandler>() : nullptr;
}

void StorePopupHandler::GiveBackTiles() {
  if (TimerHandler* countdown = timer.get()) countdown->SetCallback(nullptr);
  timer = nullptr;
  for (auto& b : bundles)
    if (PackageItemHandler* tile = b.get(); tile && !tile->gameObject()->isDestroying()) {
      tile->onBuy = nullptr;
      TLPool::Abandon(tile->gameObject());
    }
  for (auto& c : coins)
    if (CoinItemHandler* tile = c.get(); tile && !tile->gameObject()->isDestroying()) {
      tile->onBuy = nullptr;
      TLPool::Abandon(tile->gameObject());
    }
  bundles.clear();
  coins.clear();
}

void StorePopupHandler::OnWillLeavePopup() { TLSoundHelper::Play("popdown"); }

void StorePopupHandler::OnLeavePopup() {
  GiveBackTiles();
  store::Wallet::itemChangedCallback().Unsubscribe(itemToken_);
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  itemToken_ = localeToken_ = 0;
}

void StorePopupHandler::OnEscape() { scene::Scene::ClosePopup(kName); }

void StorePopupHandler::WriteCoins() {
  if (coincount) coincount->text = PopupParts::Grouped(store::Wallet::GetItemCount(store::kCoinId));
}

void StorePopupHandler::RebuildMasks() {
  if (engine::ClipRect* list = mask1.get()) {
    const float top = scroll ? scroll->viewTop : 6.6f, bottom = scroll ? scroll->viewBottom : -6.2f;
    list->rect = {-4.4f, bottom, 8.8f, top - bottom};
    list->SetEnabled(true);
  }
  if (engine::ClipRect* panel = mask2.get()) {
    panel->rect = {-kPanelSize.x / 2, -kPanelSize.y / 2, kPanelSize.x, kPanelSize.y};
    panel->SetEnabled(true);
  }
}

void StorePopupHandler::WriteCaptions() {
  using scene::LocaleManager;
  const std::pair<engine::TextMesh*, const char*> captions[] = {
      {titleText.get(), "m_store"}, {moreText.get(), "m_more_offers"}, {restoreText.get(), "m_restore"}};
  for (const auto& [text, key] : captions) {
    if (!text) continue;
    scene::LocaleManager::SetFont(text);
    text->text = LocaleManager::GetString(key);
  }
  for (size_t i = 0; i < bundles.size(); ++i) {
    engine::TextMesh* title = bundles[i] ? bundles[i]->title.get() : nullptr;
    if (!title) continue;
    scene::LocaleManager::SetFont(title);
    title->text = LocaleManager::GetString("m_" + bundleList[i]);
  }
}

std::string StorePopupHandler::GetRevisionText(const std::string& text, engine::TextMesh* textFont) {
  if (!textFont) return text;
  std::string kept;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = engine::utf8::DecodeOne(text, i);
    if (engine::FontHasGlyph(textFont->font, c)) engine::utf8::Append(kept, c);
  }
  std::vector<std::string> words;
  for (size_t at = 0; at < kept.size();) {
    const size_t end = std::min(kept.find(' ', at), kept.size());
    if (end > at) words.push_back(kept.substr(at, end - at));
    at = end + 1;
  }
  const std::string first = words.empty() ? "" : words.front();
  const bool won = first == "KRW", yen = first == "JPY";
  const scene::DirectorFonts* fonts = scene::DirectorFonts::Current();
  if (!fonts) SvcPlatform::Diagnostics::Debugger::LogError("StorePopup.GetRevisionText : the director's fonts are not bound");
  if (fonts) {
    textFont->SetFontAsset(won || yen ? fonts->other : fonts->en);
    textFont->SetSharedMaterial(won || yen ? fonts->other_outline : fonts->en_outline);
  }
  if (won || yen) return words.back() + (won ? "원" : "円");
  return kept;
}

bool StorePopupHandler::BeginnerEligible() {
  if (engine::Prefs::GetInt(BundlePurchase::kBeginnersBought, 0) != 0) return false;
  auto data = Root::Data();
  if (!data || !data->levelData || data->levelData->size() < 12) return false;
  const auto& level = (*data->levelData)[11];
  return level && level->record().isClear;
}

StorePopupHandler::Page1 StorePopupHandler::ArrangePage1(bool eligible, bool weekend, bool payer, bool android) {
  Page1 p;
  const char* regular = payer ? "emeraldbundle" : "amethystbundle";
  if (eligible) {
    p.upper = "beginnersbundle";
    p.lower = weekend ? "weekendbundle" : regular;
  } else if (weekend) {
    p.upper = "weekendbundle";
    p.lower = regular;
  } else if (android) {
    p.upper = regular;
    p.lower = payer ? "amethystbundle" : "emeraldbundle";
  } else {
    p.upper = regular;
    p.lower = payer ? "sapphirebundle" : "emeraldbundle";
  }
  const bool richDesktop = payer && !android;
  p.coinUpper = richDesktop ? "coin200" : "coin35";
  p.coinLower = richDesktop ? "coin420" : "coin200";
  return p;
}

std::vector<int> StorePopupHandler::ArrangePage2(bool eligible, bool weekend, bool payer) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(bundleList.size()); ++i) {
    if (i == 0 && !eligible) continue;
    if (i == 1 && !weekend) continue;
    out.push_back(payer && i >= 2 ? 9 - i : i);
  }
  return out;
}

PackageItemHandler* StorePopupHandler::Bundle(const std::string& id) const {
  for (size_t i = 0; i < bundleList.size() && i < bundles.size(); ++i)
    if (bundleList[i] == id) return bundles[i].get();
  return nullptr;
}

CoinItemHandler* StorePopupHandler::Coin(const std::string& id) const {
  for (size_t i = 0; i < coinList.size() && i < coins.size(); ++i)
    if (coinList[i] == id) return coins[i].get();
  return nullptr;
}

void StorePopupHandler::Place(engine::Object* tile, engine::Object* parent, engine::Vec3 at) {
  if (!tile || !parent) return;
  tile->SetParent(parent, false);
  tile->transform().SetLocalPosition(at);
  tile->SetActive(true);
}

void StorePopupHandler::SetPage(int page) {
  if (page < 1 || page > static_cast<int>(pages.size())) return;
  currentPage = page;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) + 1 == page);
  for (auto& b : bundles)
    if (b) b->gameObject()->SetActive(false);
  for (auto& c : coins)
    if (c) c->gameObject()->SetActive(false);

  const bool eligible = BeginnerEligible();
  const bool weekend = CustomCalendar::IsWeekend();
  const bool payer = store::Cofferton::IsRich();
  auto tileOf = [](engine::Component* c) { return c ? c->gameObject() : nullptr; };
  if (page == 1) {
    engine::Object* parent = pages[0].get();
    const Page1 p = ArrangePage1(eligible, weekend, payer, IsAndroid());
    Place(tileOf(Bundle(p.upper)), parent, kUpperBundle);
    Place(tileOf(Bundle(p.lower)), parent, kLowerBundle);
    Place(tileOf(Coin(p.coinUpper)), parent, kUpperCoin);
    Place(tileOf(Coin(p.coinLower)), parent, kLowerCoin);
  } else {
    engine::Object* parent = content.get();
    float y = kUpperBundle.y;
    const std::vector<int> listed = ArrangePage2(eligible, weekend, payer);
    for (int index : listed) {
      const auto at = static_cast<size_t>(index);
      Place(tileOf(at < bundles.size() ? bundles[at].get() : nullptr), parent, {0, y, -6});
      y -= 4;
    }
    y += 0.5f;
    for (auto& c : coins) {
      Place(tileOf(c.get()), parent, {0, y, -6});
      y -= 2.05f;
    }
    contentLength = 4.0f * static_cast<float>(listed.size()) + 7;
    // The drag runs from the window's top to the last coin pack's lower edge.
    if (scroll) scroll->length = scroll->viewTop - (y + 2.05f - 0.95f);
  }
  if (moreOffers) moreOffers->SetActive(page == 1);
  for (auto& o : restoreObjs)
    if (o) o->SetActive(page == 1 && !IsAndroid());
  if (content) content->transform().SetLocalPosition({0, 0, 0});
}

void StorePopupHandler::OnClickBuy(engine::UIItem* ui) {
  TLSoundHelper::Play(PopupParts::kClick);
  engine::Object* tile = ui ? ui->gameObject()->parent() : nullptr;
  if (!tile) return;
  auto attempt = std::make_shared<BundlePurchase>(kPlacement, tile->name());
  engine::Ref<StorePopupHandler> self(this);
  Director::Purchase(attempt->id(), [self, attempt](bool ok) {
    if (!ok) {
      attempt->SendClose();
      return;
    }
    if (attempt->id() == "beginnersbundle") engine::Prefs::SetInt(BundlePurchase::kBeginnersBought, 1);
    if (attempt->id() == "weekendbundle") engine::Prefs::SetInt(BundlePurchase::kWeekendBought, 1);
    const int count = attempt->CountPurchase();
    engine::Prefs::Save();
    attempt->SendBuy(count);
    attempt->CheckCoins();
    BundlePurchase::CheckBundleBanners();
    if (StorePopupHandler* popup = self.get()) popup->Refresh();
  }).Forget();
}

void StorePopupHandler::BuyCoin(const std::string& name) {
  TLSoundHelper::Play(PopupParts::kClick);
  store::CoffertonInstance* catalogue = store::CoffertonInstance::Instance();
  const store::ShopItem* item = catalogue ? catalogue->GetShopItemByID(name) : nullptr;
  if (!item || item->rewards.empty()) {
    SvcPlatform::Diagnostics::Debugger::LogError("StorePopup.BuyCoin : no coin pack " + name);
    return;
  }
  const std::string rewardId = item->rewards[0].itemId;
  const int rewardCount = item->rewards[0].count;
  itemCount = store::Wallet::GetItemCount(rewardId);
  const int before = itemCount;
  auto sent = std::make_shared<bool>(false);
  Director::Purchase(name, [name, rewardId, rewardCount, before, sent](bool ok) {
    if (!ok) return;
    if (!*sent) {
      *sent = true;
      analytics::AnalyticsHelper::LogEvent("Buy_Coin", {name, ""});
    }
    SvcPlatform::Diagnostics::Debugger::Assert(store::Wallet::GetItemCount(rewardId) == before + rewardCount,
                                               name + " purchase error");
  }).Forget();
}

void StorePopupHandler::OnClickMoreOffers() {
  TLSoundHelper::Play(PopupParts::kClick);
  SetPage(2);
}

void StorePopupHandler::OnClickRestore() {
  RebuildMasks();
  TLSoundHelper::Play(PopupParts::kClick);
  Director::Restore([] {});
}

void StorePopupHandler::OnClickClose() {
  TLSoundHelper::Play(PopupParts::kClick);
  scene::Scene::ClosePopup(kName);
}

}  // namespace game::shop
