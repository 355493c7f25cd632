/*
 * Shows the result of a cleared level and lets the player double its coins with a rewarded video.
 * Enter unpacks the clear record first, because the buttons, layout, texts and star routine all
 * read the fields it fills. CoStar then reveals the earned stars one by one while the popup is
 * already usable. The Next and video buttons share one place, and the video's callback swaps them
 * once it has paid. Closing hands back a ClearType, and WillLeave sets the play scene's music.
 */
#include "src/game/scenes/popups/ClearPopupHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;

namespace {
constexpr engine::Color kDoubledColor{1.0f, 0.85f, 0.25f, 1};
// The stars stand in an arc, the middle one raised and larger.
constexpr engine::Vec3 kStarAt[] = {{-2.1f, 3.15f, -0.2f}, {0, 3.45f, -0.2f}, {2.1f, 3.15f, -0.2f}};
constexpr float kStarScale[] = {1, 1.15f, 1};

// Without a Director the answer is no, so the star reward text and the coin mark stay hidden.
bool ClearReward() {
  const Director* director = Director::InstanceIfAny();
  return director && director->isClearReward;
}

// Setting the anchor lets a title and its value grow away from each other: the score title ends at
// x 0.1 and the score starts at 0.25, whatever the length of either text.
engine::TextMesh* LineLabel(engine::Object* parent, const std::string& name, engine::Vec3 at, float size,
                            engine::TextAnchor anchor) {
  engine::TextMesh* text = PopupParts::Label(parent, name, at, size);
  text->wrapWidth = 0;
  text->anchor = anchor;
  return text;
}
}  // namespace

// Object names here are part of the contract: OnLocaleChange finds several labels by paths such as
// "body/scoreRoot/textDouble" and "body/BtnNext", so a renamed or moved object would no longer be
// found there.
ClearPopupHandler* ClearPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ClearPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.6f, 11});
  h->levelNumber = PopupParts::Label(body, "levelNumber", {0, 4.6f, -0.1f}, 0.8f);
  // Each place is stacked in depth: empty slot at -0.1, star at -0.2, burst at -0.3, so an earned
  // star covers its slot and the sparkles lie in front of both.
  for (size_t i = 0; i < h->stars.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // The empty place of a star not earned.
    PopupParts::Picture(body, "slot" + n, "score_star", {kStarAt[i].x, kStarAt[i].y, -0.1f}, 1.45f * kStarScale[i]);
    h->stars[i] = PopupParts::Picture(body, "star" + n, "starAchieved" + n, kStarAt[i], kStarScale[i]);
    engine::ParticleEmitter* burst = PopupParts::Burst(body, "particle" + n, {kStarAt[i].x, kStarAt[i].y, -0.3f},
                                                       "sparkle", 18, 2.6f, 0.22f);
    burst->startColor = {1, 0.9f, 0.45f, 1};
    h->particle[i] = burst;
    h->rewardGoins[i] = PopupParts::Picture(body, "rewardGoin" + n, "icon_coin", {kStarAt[i].x, 2.05f, -0.2f}, 0.6f)
                            ->gameObject();
  }
  engine::Object* root = engine::Object::Create("missionRoot", body);
  root->transform().SetLocalPosition({0, 0.75f, -0.1f});
  h->missionRoot = root;
  h->missions = PopupParts::BuildMissions(root);

  // The reward and score lines hang under one object so that Enter can shift them together.
  engine::Object* lines = engine::Object::Create("scoreRoot", body);
  h->scoreRoot = lines;
  h->rewardTitle = LineLabel(lines, "rewardTitle", {0.1f, -0.55f, -0.1f}, 0.45f, engine::TextAnchor::MiddleRight);
  PopupParts::Picture(lines, "coin", "icon_coin", {0.55f, -0.55f, -0.1f}, 0.42f);
  h->rewardCount = LineLabel(lines, "rewardCount", {0.95f, -0.55f, -0.1f}, 0.45f, engine::TextAnchor::MiddleLeft);
  engine::TextMesh* doubled = PopupParts::Label(lines, "textDouble", {0, -1.9f, -0.1f}, 0.38f);
  h->textDouble = doubled->gameObject();
  h->scoreTitle = LineLabel(lines, "scoreTitle", {0.1f, -1.25f, -0.1f}, 0.45f, engine::TextAnchor::MiddleRight);
  h->score = LineLabel(lines, "score", {0.25f, -1.25f, -0.1f}, 0.45f, engine::TextAnchor::MiddleLeft);
  h->rewardDesc = PopupParts::Label(body, "rewardDesc", {0, -2.75f, -0.1f}, 0.32f)->gameObject();

  h->btnNext = PopupParts::Button(body, "BtnNext", {0, -4.1f, -0.1f}, {4.6f, 1.5f},
                                  PopupParts::Call(h, &ClearPopupHandler::OnClickNext))
                   ->gameObject();
  // Stands on the same spot as BtnNext, so only one of the two may be active at a time.
  engine::UIItem* video = PopupParts::Button(body, "BtnVideo", {0, -4.1f, -0.1f}, {5.6f, 1.5f},
                                             PopupParts::Call(h, &ClearPopupHandler::OnClickVideoAds));
  PopupParts::Picture(video->gameObject(), "coin", "icon_coin", {-2.25f, 0, -0.2f}, 0.55f);
  if (engine::TextMesh* caption = PopupParts::Caption(video)) {
    caption->size = 0.48f;
    caption->wrapWidth = 0;
    caption->transform().SetLocalPosition({0.35f, 0, -0.1f});
  }
  h->btnVideoAds = video->gameObject();
  PopupParts::CloseButton(body, {3.8f, 5.0f, -0.1f}, PopupParts::Call(h, &ClearPopupHandler::OnClickClose));
  return h;
}

// Clears the fields first, so nothing of an earlier opening survives a record that cannot be read.
void ClearPopupHandler::TakeParameter(const std::any& param) {
  level.reset();
  scoreInfo = board::ScoreInfo();
  prevStar = 0;
  rewardCoin = 0;
  const auto* values = std::any_cast<std::vector<std::any>>(&param);
  // Each cast is tried only if the one before it succeeded, so a null at any step carries through
  // and the single test of the last pointer covers the size and all four types. The types must
  // match exactly: a count packed as int64_t instead of int32_t makes the whole record unreadable.
  const auto* l = values && values->size() == 4 ? std::any_cast<std::shared_ptr<Data::LevelData>>(&(*values)[0]) : nullptr;
  const auto* s = l ? std::any_cast<board::ScoreInfo>(&(*values)[1]) : nullptr;
  const auto* before = s ? std::any_cast<int32_t>(&(*values)[2]) : nullptr;
  const auto* paid = before ? std::any_cast<int32_t>(&(*values)[3]) : nullptr;
  if (!paid) {
    SvcPlatform::Diagnostics::Debugger::LogError(
        "ClearPopupHandler.OnEnterPopup : the parameter is not {level, ScoreInfo, int, int}; nothing is paid or offered");
    // No coin mark and no video for a record that cannot be read.
    prevStar = 3;
    return;
  }
  level = *l;
  scoreInfo = *s;
  prevStar = *before;
  rewardCoin = *paid;
}

void ClearPopupHandler::Enter(const std::any& param) {
  TLSoundHelper::Play("clear");
  TakeParameter(param);
  // The video may pay once per opening, so the mark is cleared each time.
  videoPaid_ = false;
  if (textDouble) textDouble->SetActive(false);

  // The video pays rewardCoin again, so with 0 coins there is nothing to double and the offer is
  // not even asked for.
  const bool video = rewardCoin > 0 && RewardOffer::IsAdInterstitialReward(kName);
  if (btnNext) btnNext->SetActive(!video);
  if (btnVideoAds) btnVideoAds->SetActive(video);

  const bool reward = ClearReward();
  // Without the star reward text below them the lines move down half a unit, the coin line from
  // -0.55 to -1.05.
  if (scoreRoot) scoreRoot->transform().SetLocalPosition({0, reward ? 0.0f : -0.5f, 0});
  if (rewardDesc) rewardDesc->SetActive(reward);

  OnLocaleChange();
  for (auto& star : stars)
    if (star) star->gameObject()->SetActive(false);
  // Only a new third star pays (2 coins), so only its mark is ever shown.
  for (size_t i = 0; i < rewardGoins.size(); ++i)
    if (engine::Object* mark = rewardGoins[i].get()) mark->SetActive(i == 2 && prevStar < 3 && reward);
  PopupParts::FillMissions(missions, missionRoot.get(), level.get(), true);

  // A routine still running from an earlier opening would reveal stars alongside the new one.
  engine::StopRoutine(starRoutine_);
  starRoutine_ = engine::StartRoutine(this, CoStar());
}

// Reads the level, score and coins from the fields, so Enter may call it only after TakeParameter.
// The same call rewrites the texts when the language changes.
void ClearPopupHandler::OnLocaleChange() {
  PopupParts::SetText(levelNumber.get(), PopupParts::LevelTitle(level.get()));
  PopupParts::SetText(rewardTitle.get(), PopupParts::Text("m_rewards") + " : ");
  PopupParts::SetText(scoreTitle.get(), PopupParts::Text("m_score") + " : ");
  PopupParts::SetText(score.get(), std::to_string(scoreInfo.score));
  PopupParts::SetText(rewardCount.get(), std::to_string(rewardCoin));
  engine::TextMesh* doubled = PopupParts::TextAt(this, "body/scoreRoot/textDouble");
  PopupParts::SetText(doubled, PopupParts::Text("m_coins_doubled"));
  if (doubled) doubled->SetColor(kDoubledColor);
  PopupParts::SetText(PopupParts::TextAt(this, "body/rewardDesc"), PopupParts::Text("m_star_reward"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnNext"), PopupParts::Text("m_next"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnVideo"), PopupParts::Text("m_double_coins"));
}

// Reveals the earned stars from left to right. After a 0.4 second pause each takes 0.4 seconds,
// half to grow and half to settle, so three stars end at 1.6 seconds.
engine::Routine ClearPopupHandler::CoStar() {
  co_await engine::WaitSeconds(0.4);
  // Keeps the count within the star array: 5 becomes 3 and -1 becomes 0.
  const int32_t earned = std::clamp(scoreInfo.star, 0, static_cast<int32_t>(stars.size()));
  for (int32_t i = 0; i < earned; ++i)
    if (engine::SpriteRenderer* star = stars[static_cast<size_t>(i)].get()) {
      // A reveal stopped between growing and settling can leave a star at double size, so each
      // starts from its plain scale and colour again.
      star->transform().SetLocalScale({1, 1, 1});
      star->SetColor(engine::Color::white());
    }
  for (int32_t i = 0; i < earned; ++i) {
    const auto at = static_cast<size_t>(i);
    engine::SpriteRenderer* star = stars[at].get();
    if (star) {
      star->gameObject()->SetActive(true);
      tw::DOScale(star->gameObject(), engine::Vec3{2, 2, 2}, 0.2);
    }
    co_await engine::WaitSeconds(0.2);
    // The star is looked up again because it may have gone during the wait; a pointer kept from
    // before could dangle.
    if ((star = stars[at].get()))
      tw::DOScale(star->gameObject(), engine::Vec3{1, 1, 1}, 0.2).SetEase(tw::Ease::OutBack);
    if (engine::ParticleEmitter* p = particle[at].get()) p->Play();
    TLSoundHelper::Play("starAchieved" + std::to_string(i + 1));
    co_await engine::WaitSeconds(0.2);
  }
}

void ClearPopupHandler::OnClickNext() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(ClearType::Next);
}

void ClearPopupHandler::OnClickClose() {
  Click();
  if (scene::Scene::IsPopupOpen(kName)) Close(ClearType::Close);
}

// The back key counts as Close, not Next, and skips the click.
void ClearPopupHandler::OnEscape() {
  if (scene::Scene::IsPopupOpen(kName)) Close(ClearType::Close);
}

// The reward is settled in the callback, which does nothing if the popup is gone, the video was
// not watched to its reward or the coins were already paid. If the clear paid 30 coins, the video
// adds another 30.
void ClearPopupHandler::OnClickVideoAds() {
  Click();
  engine::Ref<ClearPopupHandler> self(this);
  RewardOffer::ShowVideoAds(kName, [self](bool watched) {
    ClearPopupHandler* h = self.get();
    if (!h || !watched || h->videoPaid_) return;
    // Set before the coins are added, so a repeated report of the same video finds it set and pays
    // nothing.
    h->videoPaid_ = true;
    store::Wallet::Gain(store::kCoinId, h->rewardCoin);
    // The coins the player watched for reach the disk now, not at the next pause.
    store::Wallet::Save();
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN_AD, "clear", store::kCoinId, h->rewardCoin);
    // Takes the offer away once paid and brings back Next in the same place.
    if (h->btnVideoAds) h->btnVideoAds->SetActive(false);
    if (h->btnNext) h->btnNext->SetActive(true);
    if (h->textDouble) h->textDouble->SetActive(true);
  });
}

void ClearPopupHandler::WillLeave() {
  if (Director* director = Director::InstanceIfAny()) {
    // BGMSetting takes no argument, so the name has to be in place before the call.
    director->bgmName = "playscene";
    director->BGMSetting();
  }
}

}  // namespace game
