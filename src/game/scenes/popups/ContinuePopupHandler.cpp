/*
 * Offers a player who ran out of moves or lost to a bomb the chance to go on, for coins, for a
 * video or once for free. Enter reads the retry count and the cause, and from them picks the
 * price, the texts and the buttons. Closing with true means continue and with false means give up.
 * A trip to the store or the give-up offer leaves this popup open and refreshes the coin label
 * afterwards.
 */
#include "src/game/scenes/popups/ContinuePopupHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/game/scenes/popups/UIUX.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

namespace {
// Multiplied by kPanelScale these give panel heights of 9.6 with the video button and 7.2 without
// it.
constexpr float kHeightWithVideo = 480, kHeightWithoutVideo = 360;
// Panel units per height unit of the background's authored size.
constexpr float kPanelScale = 1.0f / 50.0f;
constexpr int kAllSenders = 15;
}  // namespace

// BtnContinue and BtnFree share one place, and Enter activates one of them. OnLocaleChange finds
// BtnFree and BtnVideo by name, so the names must stay in step with its paths.
ContinuePopupHandler* ContinuePopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ContinuePopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  h->bg = PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, kHeightWithoutVideo * kPanelScale});
  h->text1 = PopupParts::Label(body, "text1", {0, 2.1f, -0.1f}, 0.55f);
  h->iconMove = PopupParts::Picture(body, "iconMove", "icon_move", {0, 0.9f, -0.1f})->gameObject();
  h->iconBomb = PopupParts::Picture(body, "iconBomb", "tntbomb", {0, 0.9f, -0.1f})->gameObject();
  h->text2 = PopupParts::Label(body, "text2", {0, -0.4f, -0.1f}, 0.34f);
  h->coinCount = PopupParts::Label(body, "coinCount", {-2.4f, 3.05f, -0.1f}, 0.4f);
  h->coinCount->wrapWidth = 0;
  PopupParts::Picture(body, "coin", "icon_coin", {-3.5f, 3.05f, -0.1f}, 0.5f);
  engine::UIItem* store = PopupParts::Button(body, "BtnStore", {-1.3f, 3.05f, -0.1f}, {0.7f, 0.7f},
                                             PopupParts::Call(h, &ContinuePopupHandler::OnClickStore));
  PopupParts::Picture(store->gameObject(), "plus", "icon_plus", {0, 0, -0.2f}, 0.6f);
  engine::UIItem* coin = PopupParts::Button(body, "BtnContinue", {0, -1.9f, -0.1f}, {4.6f, 1.5f},
                                            PopupParts::Call(h, &ContinuePopupHandler::OnClickOK));
  h->coinContinueButton = coin->gameObject();
  h->price = PopupParts::Caption(coin);
  PopupParts::Picture(coin->gameObject(), "coin", "icon_coin", {-0.6f, 0, -0.2f}, 0.55f);
  h->price->transform().SetLocalPosition({0.35f, 0, -0.1f});
  h->freeContinueButton = PopupParts::Button(body, "BtnFree", {0, -1.9f, -0.1f}, {4.6f, 1.5f},
                                             PopupParts::Call(h, &ContinuePopupHandler::OnClickFreeContinue))
                              ->gameObject();
  h->btnVideoAds = PopupParts::Button(body, "BtnVideo", {0, -3.6f, -0.1f}, {4.6f, 1.5f},
                                      PopupParts::Call(h, &ContinuePopupHandler::OnClickVideoAds))
                       ->gameObject();
  PopupParts::CloseButton(body, {3.6f, 3.05f, -0.1f}, PopupParts::Call(h, &ContinuePopupHandler::OnClickNo), "BtnNo");
  return h;
}

// Looks up the price for this retry. A negative count uses the first entry and a count past the
// end keeps using the last, so with three entries a count of 7 reads index 2. The table must hold
// at least one entry.
int32_t ContinuePopupHandler::Price() const {
  const size_t at = std::min<size_t>(static_cast<size_t>(std::max(retryCount, 0)), retryCoin.size() - 1);
  return retryCoin[at];
}

void ContinuePopupHandler::Enter(const std::any& param) {
  SvcModule::TLSound::TLSoundHelper::Play("outofmoves");
  // Defaults for a missing or short parameter. The two values are read independently, so one of
  // the wrong type keeps its default without spoiling the other.
  retryCount = 0;
  type = board::GameOver::TOUCHLIMIT;
  if (const auto* values = std::any_cast<std::vector<std::any>>(&param); values && values->size() >= 2) {
    if (const auto* n = std::any_cast<int32_t>(&(*values)[0])) retryCount = *n;
    if (const auto* kind = std::any_cast<board::GameOver>(&(*values)[1])) type = *kind;
  }
  if (price) price->text = std::to_string(Price());
  RefreshCoins();

  bool video = false;
  // A free continue rules out the video. It is recorded as shown when the popup opens, whether or
  // not the player then takes it.
  const bool free = UIUX::isDontGiveUpUser() && UIUX::watchedFreeContinuePopup() == 0;
  if (free) UIUX::SetWatchedFreeContinuePopup(UIUX::kShown);
  else video = retryCount == 0 && RewardOffer::IsAdInterstitialReward(kName);
  if (freeContinueButton) freeContinueButton->SetActive(free);
  if (coinContinueButton) coinContinueButton->SetActive(!free);
  if (btnVideoAds) btnVideoAds->SetActive(video);
  // Makes room for the video button below the coin button; the free form leaves the height as it
  // is.
  if (bg && !free) bg->size.y = (video ? kHeightWithVideo : kHeightWithoutVideo) * kPanelScale;

  // Depends on the type read above, as the texts differ between running out of moves and the bomb.
  OnLocaleChange();
  const bool moves = type == board::GameOver::TOUCHLIMIT;
  if (iconMove) iconMove->SetActive(moves);
  if (iconBomb) iconBomb->SetActive(!moves);
}

void ContinuePopupHandler::OnLocaleChange() {
  const bool moves = type == board::GameOver::TOUCHLIMIT;
  PopupParts::SetText(text1.get(), PopupParts::Text(moves ? "m_outofmoves" : "m_tntbomb_message"));
  PopupParts::SetText(text2.get(), PopupParts::Text(moves ? "m_add5" : "m_bomb_add5_message"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnFree"), PopupParts::Text("m_free_continue"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnVideo"), PopupParts::Text("m_watch_video"));
}

// Reads the wallet afresh, so it suits both the opening and the return from another popup that may
// have changed the coins.
void ContinuePopupHandler::RefreshCoins() {
  if (coinCount) coinCount->text = PopupParts::Grouped(store::Wallet::GetItemCount(store::kCoinId));
}

void ContinuePopupHandler::OnClickOK() {
  Click();
  const int32_t cost = Price();
  engine::Ref<ContinuePopupHandler> self(this);
  // Too few coins leads to the store instead of a purchase. This popup stays open, and the player
  // has to tap again after coming back.
  if (store::Wallet::GetItemCount(store::kCoinId) < cost) {
    scene::Scene::ShowPopup("StorePopup", {}, [self](const std::any&) {
      if (ContinuePopupHandler* h = self.get()) h->RefreshCoins();
    });
    return;
  }
  // If the wallet refuses the payment nothing is logged and the popup stays open, so a continue is
  // not given without its price.
  if (!store::Wallet::Use(store::kCoinId, cost)) return;
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "continue_" + std::to_string(retryCount + 1), store::kCoinId, cost);
  // This event counts retries from 0 while the inventory log above counts from 1: the first
  // continue is logged as "continue_1" there and as "continue_0_coin" here.
  const std::string event = "continue_" + std::to_string(retryCount) + "_coin";
  analytics::AnalyticsHelper::LogEvent(event, kAllSenders, analytics::StringDict{{event, "1"}});
  EconomyLog::SendEconomyLog(LOG_FROM::CONTINUE, LOG_TYPE::CONSUMPTION, store::kCoinId, cost);
  Close(true);
}

void ContinuePopupHandler::OnClickFreeContinue() { Close(true); }

void ContinuePopupHandler::OnClickVideoAds() {
  Click();
  engine::Ref<ContinuePopupHandler> self(this);
  // Only a watched video closes the popup with true; otherwise it stays open with its other
  // choices. The event name is fixed because Enter offers the video only at a retry count of 0.
  RewardOffer::ShowVideoAds("FailContinuePopup", [self](bool watched) {
    ContinuePopupHandler* h = self.get();
    if (!h || !watched) return;
    analytics::AnalyticsHelper::LogEvent("continue_1_reward", kAllSenders,
                                         analytics::StringDict{{"continue_1_reward", "1"}});
    h->Close(true);
  });
}

void ContinuePopupHandler::OnClickStore() {
  Click();
  engine::Ref<ContinuePopupHandler> self(this);
  scene::Scene::ShowPopup("StorePopup", {}, [self](const std::any&) {
    if (ContinuePopupHandler* h = self.get()) h->RefreshCoins();
  });
}

// Decides whether giving up should first bring the bundle offer. It is due if neither offer was
// ever marked as shown, or if the wait after the stored buy time has passed. Otherwise the wait
// after the last close counts, but only while no buy time is stored: a player with a buy time
// still running gets no offer, however long ago it was closed.
bool ContinuePopupHandler::GiveUpOfferDue() {
  const bool neverShown = engine::Prefs::GetInt("DONTGIVEUP1_ALREADY_SHOWN", 0) == 0 &&
                          engine::Prefs::GetInt("DONTGIVEUP2_ALREADY_SHOWN", 0) == 0;
  if (neverShown) return true;
  if (CustomCalendar::IsPassed("DONTGIVEUP2_BUY_TIME", 6, 0)) return true;
  return CustomCalendar::IsPassed("DONTGIVEUP_CLOSE_TIME", 0, 15) && !engine::Prefs::HasKey("DONTGIVEUP2_BUY_TIME");
}

// Gives up at once only when no offer is due. Otherwise the bundle popup opens over this one and
// its result is not looked at; the player is back here afterwards and can continue, or tap No
// again, which repeats the check.
void ContinuePopupHandler::OnClickNo() {
  Click();
  if (!GiveUpOfferDue()) {
    Close(false);
    return;
  }
  engine::Ref<ContinuePopupHandler> self(this);
  scene::Scene::ShowPopup("DontGiveUpBundlePopup", {}, [self](const std::any&) {
    if (ContinuePopupHandler* h = self.get()) h->RefreshCoins();
  });
}

}  // namespace game
