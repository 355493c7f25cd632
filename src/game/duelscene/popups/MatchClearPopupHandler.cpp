/*
 * Shows a won duel in one of two views that Build lays over each other: a plain one with Next, or
 * a reward with Get. Enter reads the win count, picks the view and draws the reward; OnClickGet
 * later pays that same draw from the tables by rewardIndex. While the popup stands it listens to
 * the wallet to keep the coin count current, and Leave ends that subscription. The music stops on
 * Enter and comes back when the popup is about to leave.
 */
#include "src/game/duelscene/popups/MatchClearPopupHandler.h"

#include <string>

#include "engine/core/Random.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/duelscene/popups/MatchPopupMusic.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;

namespace {
constexpr const char* kWhere = "clear";

// Credits the wallet and reports the same id and count to both logs. It doesn't save, so the
// caller saves once after its last payment.
void Pay(const char* id, int32_t count) {
  store::Wallet::Gain(id, count);
  CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, kWhere, id, count);
  EconomyLog::SendEconomyLog(LOG_FROM::MATCH_CLEAR_REWARD, LOG_TYPE::SUPPLY, id, count);
}
}  // namespace

MatchClearPopupHandler* MatchClearPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<MatchClearPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.4f, 8.6f});
  PopupParts::Label(body, "title", {0, 3.3f, -0.1f}, 0.85f);
  engine::Object* coins = engine::Object::Create("coins", body);
  coins->transform().SetLocalPosition({0, 2.2f, -0.1f});
  PopupParts::Picture(coins, "icon", "icon_coin", {-0.9f, 0, 0}, 0.6f);
  h->coincount = PopupParts::Label(coins, "coincount", {0.3f, 0, 0}, 0.5f);

  // The plain view and the reward view take the same place on the body, so one of them must be
  // inactive; Enter sees to that.
  engine::Object* plain = engine::Object::Create("bgNonReward", body);
  PopupParts::Picture(plain, "star", "score_star_on", {0, 0.6f, -0.1f}, 1.8f);
  PopupParts::Label(plain, "message", {0, -0.9f, -0.1f}, 0.5f);
  h->bgNonReward = plain;

  engine::Object* reward = engine::Object::Create("bgReward", body);
  PopupParts::Panel(reward, "slot", {0, 0.2f, -0.05f}, {5.6f, 3.2f}, "tutorial_panel");
  PopupParts::Label(reward, "message", {0, 1.3f, -0.1f}, 0.45f);
  h->bgReward = reward;
  // A child of the body and not of bgReward, so hiding bgReward doesn't hide it and Enter has to
  // switch it as well.
  engine::Object* info = engine::Object::Create("itemInfo", body);
  info->transform().SetLocalPosition({0, -0.1f, -0.2f});
  // The sprite set here only holds the place until SetReward puts in the drawn item's picture.
  h->rewardItem = PopupParts::Picture(info, "rewardItem", "shuffler", {-1.3f, 0, 0}, 1.4f);
  PopupParts::Picture(info, "coin", "icon_coin", {0.6f, 0, 0}, 0.8f);
  h->rewardCoinText = PopupParts::Label(info, "rewardCoinText", {1.7f, 0, 0}, 0.6f);
  h->itemInfo = info;

  h->btnNext = PopupParts::Button(body, "btnNext", {0, -2.8f, -0.1f}, {4.6f, 1.5f},
                                  PopupParts::Call(h, &MatchClearPopupHandler::OnClickDone))->gameObject();
  // Sits exactly where btnNext does; the two are never meant to be active together.
  h->btnGet = PopupParts::Button(body, "btnGet", {0, -2.8f, -0.1f}, {4.6f, 1.5f},
                                 PopupParts::Call(h, &MatchClearPopupHandler::OnClickGet))->gameObject();
  PopupParts::CloseButton(body, {3.6f, 3.7f, -0.1f}, PopupParts::Call(h, &MatchClearPopupHandler::OnClickClose));
  return h;
}

// Takes the first bound that is not below the draw: 45 passes 20 and 40 and stops at 50, index 2.
// The bounds must stay ascending. Over draws from 1 to 100 the five rewards get 20, 20, 10, 40 and
// 10 draws.
int32_t MatchClearPopupHandler::RewardIndexOf(int32_t draw) {
  for (size_t i = 0; i < kDrawUpTo.size(); ++i)
    if (draw <= kDrawUpTo[i]) return static_cast<int32_t>(i);
  // Reached only by a draw above the last bound; zero or less already matched the first one.
  return static_cast<int32_t>(kDrawUpTo.size()) - 1;
}

void MatchClearPopupHandler::Awake() {
  PlayPopup::Awake();
  // Runs as the popup starts to leave, whichever button or key closed it.
  HandleWith("OnWillLeavePopup", [](const std::any&) -> std::any {
    TLSoundHelper::Play("popdown");
    MatchPopupMusic::BackToDuel();
    return {};
  });
}

void MatchClearPopupHandler::Enter(const std::any& param) {
  MatchPopupMusic::Stop();
  TLSoundHelper::Play("clear");
  engine::Ref<MatchClearPopupHandler> self(this);
  // A token of 0 means not subscribed, so entering again without a Leave between doesn't subscribe
  // twice.
  if (!walletToken_)
    walletToken_ = store::Wallet::itemChangedCallback().Subscribe([self](const store::InventoryItem&, int32_t) {
      // The callback holds a Ref and not a bare pointer, so a wallet change after the popup is
      // gone does nothing.
      if (MatchClearPopupHandler* h = self.get()) h->RefreshCoins();
    });
  RefreshCoins();
  clearLevel = 0;
  // The pointer form of any_cast gives null on another type instead of throwing; the count then
  // stays 0 and the plain view is shown.
  if (const auto* wins = std::any_cast<int32_t>(&param)) clearLevel = *wins;
  // Both start over on each Enter, or a payment made in an earlier showing would block this one.
  paid_ = false;
  rewardIndex = -1;
  const bool reward = clearLevel >= MatchDayRule::kDuelsPerDay;
  for (engine::Object* o : {btnNext.get(), bgNonReward.get()})
    if (o) o->SetActive(!reward);
  for (engine::Object* o : {btnGet.get(), bgReward.get(), itemInfo.get()})
    if (o) o->SetActive(reward);
  // Draws from 1 to 100, the range kDrawUpTo is cut for; 101 is the end that is left out.
  if (reward) SetReward(engine::Random::Range(1, 101));
  // Comes after clearLevel is set, because the plain message contains that number.
  OnLocaleChange();
}

// Keeps the index for OnClickGet, so what is shown and what is paid come from the same row. A draw
// of 45 shows the "shuffler" picture and "x 7".
void MatchClearPopupHandler::SetReward(int32_t draw) {
  rewardIndex = RewardIndexOf(draw);
  const auto i = static_cast<size_t>(rewardIndex);
  PopupParts::SetText(rewardCoinText.get(), "x " + std::to_string(rewardCoinCount[i]));
  if (engine::SpriteRenderer* item = rewardItem.get()) item->SetSprite(PopupParts::kCollection, rewardItemNames[i]);
}

// Sets the texts of both views, the hidden one included, so it needn't know which is shown.
void MatchClearPopupHandler::OnLocaleChange() {
  PopupParts::SetText(PopupParts::TextAt(this, "body/title"), PopupParts::Text("m_match_won"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/bgNonReward/message"),
                      PopupParts::Text("m_match_won_message", std::to_string(clearLevel)));
  PopupParts::SetText(PopupParts::TextAt(this, "body/bgReward/message"), PopupParts::Text("m_match_reward"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/btnNext"), PopupParts::Text("m_next"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/btnGet"), PopupParts::Text("m_get"));
  RefreshCoins();
}

void MatchClearPopupHandler::RefreshCoins() {
  // Without a valid wallet the label reads as zero coins.
  const int32_t coins = store::Wallet::IsValid() ? store::Wallet::GetItemCount(store::kCoinId) : 0;
  PopupParts::SetText(coincount.get(), PopupParts::Grouped(coins));
}

void MatchClearPopupHandler::OnClickGet() {
  Click();
  // A second tap while the popup leaves must not pay the reward again.
  if (!scene::Scene::IsPopupOpen(kName) || paid_ || rewardIndex < 0) return;
  // Set before the payments, so nothing they set off can get through the check above again.
  paid_ = true;
  const auto i = static_cast<size_t>(rewardIndex);
  // For index 2 this pays one "item_shuffle" and then 7 coins.
  Pay(rewardItems[i], 1);
  Pay(store::kCoinId, rewardCoinCount[i]);
  // One save covers both payments and is done before the popup starts to close.
  store::Wallet::Save();
  Close(std::any());
}

// Closes without paying, also when a reward is on show and the close button was used.
void MatchClearPopupHandler::OnClickDone() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(std::any());
}

void MatchClearPopupHandler::OnClickClose() { OnClickDone(); }

void MatchClearPopupHandler::OnEscape() {
  if (scene::Scene::IsPopupOpen(kName)) Close(std::any());
}

// Also ends the wallet subscription of a popup destroyed while it still stands.
void MatchClearPopupHandler::OnDestroy() {
  PlayPopup::OnDestroy();
  Leave();
}

void MatchClearPopupHandler::Leave() {
  if (walletToken_) store::Wallet::itemChangedCallback().Unsubscribe(walletToken_);
  // Back to 0, so a second Leave, such as the one from OnDestroy, does nothing and the next Enter
  // subscribes anew.
  walletToken_ = 0;
}

}  // namespace game
