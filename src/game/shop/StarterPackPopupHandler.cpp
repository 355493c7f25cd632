#include "src/game/shop/StarterPackPopupHandler.h"

#include <cstdio>
#include <memory>

#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/ext/StringFormat.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/SpecialEvent.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/shop/BundlePurchase.h"
#include "src/game/shop/ProductTiles.h"
#include "src/scene/LocaleManager.h"

namespace game::shop {

using foundation::DateTime;
using SvcModule::Utility::StringFormat;

StarterPackPopupHandler* StarterPackPopupHandler::Build(engine::Object* popups) {
  engine::TextMesh* priceText = nullptr;
  auto* h = BuildOffer<StarterPackPopupHandler>(popups, kName, "m_starterpack", "bundle_2", &priceText);
  h->price = priceText;
  h->timeText = PopupParts::Label(h->gameObject(), "Time", {0, 3.45f, -2}, 0.48f, PopupParts::kShop);
  h->desc = PopupParts::Label(h->gameObject(), "Desc", {0, -2.55f, -2}, 0.42f, PopupParts::kShop);
  return h;
}

void StarterPackPopupHandler::DoDataExchange() {
  if (price) price->text = DisplayPrice(kProduct);
}

void StarterPackPopupHandler::OnEnter() {
  if (price) price->text = DisplayPrice(kProduct);
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { OnLocaleChanged(); });
  OnLocaleChanged();
}

void StarterPackPopupHandler::OnLocaleChanged() {
  using scene::LocaleManager;
  for (engine::TextMesh* t : {timeText.get(), desc.get()})
    if (t) scene::LocaleManager::SetFont(t);
  if (desc)
    desc->text = StringFormat::Format("80 {0} + 4 {1}",
                                      {LocaleManager::GetString("m_coins"), LocaleManager::GetString("m_boosters")});
  RestartCountdown();
}

void StarterPackPopupHandler::RestartCountdown() {
  if (countdown_) countdown_.Stop();
  countdown_ = engine::StartRoutine(this, CoCountdown());
}

engine::Routine StarterPackPopupHandler::CoCountdown() {
  DateTime start = DateTimeCustomExtension::GetDateTime(SpecialEvent::kStarterPackTime, DateTime());
  if (start == DateTime()) {
    DateTimeCustomExtension::SetDateTime(SpecialEvent::kStarterPackTime, DateTime::Now());
    engine::Prefs::Save();
    start = DateTimeCustomExtension::GetDateTime(SpecialEvent::kStarterPackTime, DateTime());
  }
  const DateTime end = start.AddDays(kOfferDays);
  for (;;) {
    const foundation::TimeSpan left = end - DateTime::Now();
    const std::string leftText = scene::LocaleManager::GetString("m_left");
    if (left.Ticks() <= 0) {
      if (timeText) timeText->text = StringFormat::Format("00:00:00 {0}", {leftText});
      co_return;
    }
    char clock[48];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
    if (timeText) timeText->text = std::string(clock) + " " + leftText;
    co_await engine::WaitSeconds(1);
  }
}

void StarterPackPopupHandler::OnLeave() {
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  localeToken_ = 0;
  if (countdown_) countdown_.Stop();
}

void StarterPackPopupHandler::OnClickBuy() {
  PopupParts::PlayClick();
  auto attempt = std::make_shared<BundlePurchase>("", kProduct);
  auto sent = std::make_shared<bool>(false);
  engine::Ref<StarterPackPopupHandler> self(this);
  const std::string where = gameObject()->name();
  Director::Purchase(kProduct, [self, attempt, sent, where](bool ok) {
    if (ok) {
      engine::Prefs::SetString(SpecialEvent::kStarterPackPurchased, "TRUE");
      engine::Prefs::Save();
      if (!*sent) {
        *sent = true;
        analytics::AnalyticsHelper::LogEvent("Buy_StarterPack", {where, ""});
      }
      attempt->CheckCoins();
    }
    if (auto* popup = self.get()) popup->Close(true);
  }).Forget();
}

}  // namespace game::shop
