#include "src/game/shop/DailyPopupHandler.h"

#include "engine/input/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game::shop {

using SvcModule::TLSound::TLSoundHelper;

const std::vector<std::string> DailyPopupHandler::itemNames{store::kCoinId, store::kCoinId, "item_drill", store::kCoinId,
                                                            store::kCoinId, "booster_bomb", store::kCoinId};
const std::vector<int> DailyPopupHandler::rewardCounts{5, 7, 1, 10, 13, 2, 20};

std::string DailyPopupHandler::CountText(int count) { return "X" + std::to_string(count); }

std::string DailyPopupHandler::PictureOf(const std::string& itemId) {
  if (itemId == store::kCoinId) return "coin";
  if (itemId == "item_drill") return "hammer";
  if (itemId == "booster_bomb") return "tntbomb";
  return "coin";
}

DailyPopupHandler* DailyPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups, PopupParts::kShop);
  auto* h = member->AddComponent<DailyPopupHandler>();
  PopupParts::Dim(member);
  PopupParts::Panel(member, "Panel", {0, 0.2f, -1}, {8.6f, 12.4f});
  h->titleText = PopupParts::Label(member, "Title", {0, 5.7f, -2}, 0.7f, PopupParts::kShop);
  // Days 1 to 4 in the upper row, 5 to 7 below them, each a card with its reward.
  for (int i = 0; i < kDays; ++i) {
    const bool upper = i < 4;
    const float x = upper ? -3.0f + 2.0f * static_cast<float>(i) : -2.0f + 2.0f * static_cast<float>(i - 4);
    const float y = upper ? 3.55f : 0.95f;
    engine::SpriteRenderer* card = PopupParts::Panel(member, "Day" + std::to_string(i + 1), {x, y, -1.5f},
                                                     {1.85f, 2.4f}, kCard, PopupParts::kShop);
    h->cards.push_back(card);
    engine::Object* day = card->gameObject();
    h->dayTexts.push_back(PopupParts::Label(day, "Label", {0, 0.82f, -0.1f}, 0.34f, PopupParts::kShop));
    h->item.push_back(PopupParts::Picture(day, "Item", PictureOf(itemNames[static_cast<size_t>(i)]), {0, 0.02f, -0.1f},
                                          0.95f, PopupParts::kShop));
    PopupParts::Label(day, "Count", {0, -0.78f, -0.1f}, 0.36f, PopupParts::kShop)->text =
        CountText(rewardCounts[static_cast<size_t>(i)]);
    engine::Object* cover =
        PopupParts::Panel(day, "Missed", {0, 0, -0.3f}, {1.85f, 2.4f}, "day_cover", PopupParts::kShop)->gameObject();
    cover->SetActive(false);
    h->curtains.push_back(cover);
    engine::SpriteRenderer* mark = PopupParts::Picture(day, "Stamp", "stamp", {0, 0, -0.4f}, 1, PopupParts::kShop);
    mark->gameObject()->SetActive(false);
    h->stamp.push_back(mark);
  }
  PopupParts::Panel(member, "TodayBack", {0, -2.15f, -1.5f}, {4.4f, 2.2f}, "slot_bg", PopupParts::kShop);
  h->currentItem = PopupParts::Picture(member, "Today", "coin", {-0.8f, -2.15f, -2}, 1.4f, PopupParts::kShop);
  h->count = PopupParts::Label(member, "TodayCount", {0.9f, -2.15f, -2}, 0.75f, PopupParts::kShop);
  engine::UIItem* claim = PopupParts::Button(
      member, "Claim", {0, -4.55f, -2}, {4.2f, 1.25f},
      [h] {
        TLSoundHelper::Play(PopupParts::kClick);
        h->OnClosePopup();
      },
      "button", PopupParts::kShop);
  h->claimText = PopupParts::Caption(claim);
  engine::Object* blocker = engine::Object::Create("Blocker", member);
  blocker->transform().SetLocalPosition({0, 0, -8});
  blocker->AddComponent<engine::BoxCollider>()->size = {40, 40, 0.2f};
  blocker->SetActive(false);
  h->curtain = blocker;
  return h;
}

void DailyPopupHandler::Awake() {
  Handle("DoDataExchange", &DailyPopupHandler::DoDataExchange);
  Handle("OnEnterPopup", &DailyPopupHandler::OnEnterPopup);
  Handle("OnWillLeavePopup", &DailyPopupHandler::OnWillLeavePopup);
  Handle("OnLeavePopup", &DailyPopupHandler::OnLeavePopup);
  Handle("OnEscape", &DailyPopupHandler::OnEscape);
}

void DailyPopupHandler::OnEnterPopup(const std::any&) {
  using foundation::DateTime;
  if (curtain) curtain->SetActive(false);
  claiming_ = false;
  TLSoundHelper::Play("popup");
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { WriteTexts(); });
  WriteTexts();
  const DateTime now = DateTime::Now();
  if (!engine::Prefs::HasKey(kRewardStart)) {
    DateTimeCustomExtension::SetDateTime(kRewardStart, now);
    engine::Prefs::Save();
  }
  DateTimeCustomExtension::SetDateTime(kRewardTime, now);
  engine::Prefs::Save();
  const int days = (now - DateTimeCustomExtension::GetDateTime(kRewardStart, now)).Days();
  currentDay = -1;
  for (int i = 0; i < kDays; ++i) {
    const auto index = static_cast<size_t>(i);
    const bool taken = engine::Prefs::HasKey(kDayPrefix + std::to_string(i));
    STATUS s = i == days ? STATUS::TODAY : i > days ? STATUS::FUTURE : taken ? STATUS::PAST : STATUS::NONPAST;
    statuses[index] = s;
    if (stamp[index]) stamp[index]->gameObject()->SetActive(s == STATUS::PAST);
    if (curtains[index]) curtains[index]->SetActive(s == STATUS::NONPAST);
    // Today's card stands out from the others, so the player sees which day pays now.
    if (engine::SpriteRenderer* card = index < cards.size() ? cards[index].get() : nullptr) {
      card->SetSprite(card->collection, s == STATUS::TODAY ? kTodayCard : kCard);
      const float scale = s == STATUS::TODAY ? 1.08f : 1.0f;
      card->transform().SetLocalScale({scale, scale, 1});
    }
    if (s != STATUS::TODAY) continue;
    currentDay = i;
    if (currentItem && item[index]) currentItem->SetSprite(item[index]->collection, item[index]->spriteName);
    if (count) count->text = CountText(rewardCounts[index]);
  }
}

void DailyPopupHandler::WriteTexts() {
  using scene::LocaleManager;
  if (titleText) {
    scene::LocaleManager::SetFont(titleText.get());
    titleText->text = LocaleManager::GetString("m_daily_reward");
  }
  if (claimText) {
    scene::LocaleManager::SetFont(claimText.get());
    claimText->text = LocaleManager::GetString("m_claim");
  }
  for (size_t i = 0; i < dayTexts.size(); ++i) {
    if (!dayTexts[i]) continue;
    scene::LocaleManager::SetFont(dayTexts[i].get());
    dayTexts[i]->text = PopupParts::Text("m_day", std::to_string(i + 1));
  }
}

void DailyPopupHandler::OnClosePopup() {
  if (claiming_) return;
  claiming_ = true;
  engine::StartRoutine(this, CoClaim());
}

void DailyPopupHandler::OnEscape() { OnClosePopup(); }

engine::Routine DailyPopupHandler::CoClaim() {
  namespace tw = engine::tween;
  if (curtain) curtain->SetActive(true);
  SvcPlatform::Diagnostics::Debugger::Assert(currentDay >= 0, "DailyPopupHandler currentDay >= 0");
  if (currentDay >= 0 && currentDay < kDays) {
    const auto index = static_cast<size_t>(currentDay);
    if (engine::SpriteRenderer* mark = stamp[index].get()) {
      mark->gameObject()->SetActive(true);
      mark->SetColor({1, 1, 1, 0});
      mark->transform().SetLocalScale({3, 3, 3});
      tw::DOScale(mark->gameObject(), engine::Vec3{1, 1, 1}, 0.5).SetEase(tw::Ease::OutBack);
      tw::DOFade(mark, 1.0f, 0.5);
    }
    engine::Prefs::SetString(kDayPrefix + std::to_string(currentDay), kTaken);
    const std::string& itemId = itemNames[index];
    const int reward = rewardCounts[index];
    store::Wallet::Gain(itemId, reward, "SEVEN_REWARD");
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, "daily_reward", itemId, reward);
    EconomyLog::SendEconomyLog(LOG_FROM::SEVEN_DAY_REWARD, LOG_TYPE::SUPPLY, itemId, reward);
    // The day's mark and its reward reach the disk in one save.
    store::Wallet::Save();
  }
  co_await engine::WaitSeconds(0.6);
  scene::Scene::ClosePopup(kName);
}

void DailyPopupHandler::OnWillLeavePopup() { TLSoundHelper::Play("popdown"); }

void DailyPopupHandler::OnLeavePopup() {
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  localeToken_ = 0;
}

}  // namespace game::shop
