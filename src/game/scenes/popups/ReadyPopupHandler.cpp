#include "src/game/scenes/popups/ReadyPopupHandler.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/input/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/popups/RewardOffer.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game {

namespace {
// Boosters stay locked before this stage index (level 6), the video offer before this one (level 31).
constexpr int32_t kBoosterStage = 5;
constexpr int32_t kVideoStage = 30;
}  // namespace

const char* ReadyPopupHandler::BoosterId(size_t i) {
  static constexpr const char* kIds[kSlots] = {"booster_colrow", "booster_bomb", "booster_pop"};
  return i < kSlots ? kIds[i] : "";
}

board::UseItem ReadyPopupHandler::BoosterItem(size_t i) {
  static constexpr board::UseItem kItems[kSlots] = {board::UseItem::BOOSTER_COLROW, board::UseItem::BOOSTER_BOMB,
                                                    board::UseItem::BOOSTER_POP};
  return i < kSlots ? kItems[i] : board::UseItem::NONE;
}

ReadyPopupHandler* ReadyPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups);
  auto* h = member->AddComponent<ReadyPopupHandler>();
  h->curtain = member->transform().Find("curtain")->gameObject();
  engine::Object* body = engine::Object::Create("body", member);
  body->transform().SetLocalPosition({0, 0, -7});
  PopupParts::Panel(body, "bg", {0, 0, 0}, {8.6f, 11});
  h->levelNumber = PopupParts::Label(body, "levelNumber", {0, 4.6f, -0.1f}, 0.8f);
  for (size_t i = 0; i < h->stars.size(); ++i)
    h->stars[i] = PopupParts::Picture(body, "star" + std::to_string(i), "score_star_on",
                                      {-1.5f + 1.5f * static_cast<float>(i), 3.3f, -0.1f}, 0.9f)
                      ->gameObject();
  engine::Object* root = engine::Object::Create("missionRoot", body);
  root->transform().SetLocalPosition({0, 1.5f, -0.1f});
  h->missionRoot = root;
  h->missions = PopupParts::BuildMissions(root);
  h->rewardGoin = PopupParts::Label(body, "rewardGoin", {0, 0.1f, -0.1f}, 0.4f)->gameObject();

  engine::Object* row = engine::Object::Create("items", body);
  row->transform().SetLocalPosition({0, -1.4f, -0.1f});
  h->items = row;
  engine::Object* locks = engine::Object::Create("itemLocks", body);
  locks->transform().SetLocalPosition({0, -1.4f, -0.1f});
  h->itemLocks = locks;
  void (ReadyPopupHandler::*clicks[kSlots])() = {&ReadyPopupHandler::OnClickRowCol, &ReadyPopupHandler::OnClickBomb,
                                                  &ReadyPopupHandler::OnClickPop};
  const char* icons[kSlots] = {"fire_rocket", "tntbomb", "crystal_cube"};
  for (size_t i = 0; i < kSlots; ++i) {
    const engine::Vec3 at{-2.4f + 2.4f * static_cast<float>(i), 0, 0};
    engine::UIItem* b = PopupParts::Button(row, "booster" + std::to_string(i), at, {1.9f, 1.9f}, PopupParts::Call(h, clicks[i]));
    PopupParts::Picture(b->gameObject(), "icon", icons[i], {0, 0, -0.1f}, 1.1f);
    engine::SpriteRenderer* badge = PopupParts::Picture(b->gameObject(), "countBg", "btn_blue_xs", {0.65f, -0.65f, -0.2f}, 0.7f);
    h->itemCountBg[i] = badge;
    h->itemCount[i] = PopupParts::Label(badge->gameObject(), "count", {0, 0, -0.1f}, 0.55f);
    h->itemCheck[i] = PopupParts::Picture(b->gameObject(), "check", "icon_check", {0.65f, -0.65f, -0.3f}, 0.6f)->gameObject();
    PopupParts::Picture(locks, "lock" + std::to_string(i), "icon_lock", at, 1.2f);
  }
  h->btnPlay = PopupParts::Button(body, "BtnPlay", {0, -3.9f, -0.1f}, {4.6f, 1.5f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickPlay))
                   ->gameObject();
  engine::Object* video = engine::Object::Create("btnVideoAds", body);
  h->btnVideoAds = video;
  PopupParts::Button(video, "BtnVideo", {-1.3f, -3.9f, -0.1f}, {2.5f, 1.5f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickVideoAds));
  PopupParts::Button(video, "BtnPlay", {1.4f, -3.9f, -0.1f}, {2.5f, 1.5f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickPlay));
  PopupParts::CloseButton(body, {3.8f, 5.0f, -0.1f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickClose));

  engine::Object* reward = engine::Object::Create("getItemRoot", body);
  reward->transform().SetLocalPosition({0, 0, -2});
  h->getItemRoot = reward;
  PopupParts::Panel(reward, "bg", {0, 0, 0}, {7, 6});
  h->getItem = PopupParts::Picture(reward, "getItem", "fire_rocket", {0, 0.8f, -0.1f}, 1.6f);
  h->btnGet = PopupParts::Button(reward, "BtnGet", {0, -1.8f, -0.1f}, {3.6f, 1.4f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickGet))
                  ->gameObject();

  engine::Object* help = engine::Object::Create("tutorial", body);
  help->transform().SetLocalPosition({0, 0, -3});
  h->tutorial = help;
  PopupParts::Panel(help, "bg", {0, -1.4f, 0}, {8.2f, 4.4f}, "tutorial_panel");
  PopupParts::Label(help, "text", {0, -0.9f, -0.1f}, 0.4f);
  PopupParts::Button(help, "BtnOk", {0, -2.6f, -0.1f}, {3, 1.2f}, PopupParts::Call(h, &ReadyPopupHandler::OnClickTutorialClose));
  return h;
}

void ReadyPopupHandler::Enter(const std::any& param) {
  SvcModule::TLSound::TLSoundHelper::Play("popup");
  useBoosters = {};
  useVideoBoosters = {};
  RefreshMarks();
  level.reset();
  if (const auto* l = std::any_cast<std::shared_ptr<Data::LevelData>>(&param)) level = *l;
  OnLocaleChange();
  const int32_t stars_ = level ? level->record().starCount : 0;
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int32_t>(i) < stars_);
  Director* director = Director::InstanceIfAny();
  if (rewardGoin) rewardGoin->SetActive(director && director->isClearReward);
  PopupParts::FillMissions(missions, missionRoot.get(), level.get(), false);
  RefreshCounts();

  auto data = Root::Data();
  Data::TutorialRecord* record = data && data->tutorialdata ? &data->tutorialdata->record() : nullptr;
  const int32_t stage = level ? level->stage : 0;
  const bool showHelp = record && stage >= kBoosterStage && !record->isShowedTutorial;
  if (showHelp) {
    record->isShowedTutorial = true;
    data->tutorialdata->SaveContext();
  }
  if (tutorial) tutorial->SetActive(showHelp);
  const bool open = record && record->isShowedTutorial;
  if (items) items->SetActive(open);
  if (itemLocks) itemLocks->SetActive(!open);
  if (getItemRoot) getItemRoot->SetActive(false);
  const bool video = stage >= kVideoStage && RewardOffer::IsAdInterstitialReward(kName);
  if (btnPlay) btnPlay->SetActive(!video);
  if (btnVideoAds) btnVideoAds->SetActive(video);
}

void ReadyPopupHandler::OnLocaleChange() {
  PopupParts::SetText(levelNumber.get(), PopupParts::LevelTitle(level.get()));
  PopupParts::SetText(PopupParts::TextAt(this, "body/rewardGoin"), PopupParts::Text("m_clear_reward"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/BtnPlay"), PopupParts::Text("m_play"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/btnVideoAds/BtnPlay"), PopupParts::Text("m_play"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/btnVideoAds/BtnVideo"), PopupParts::Text("m_free_booster"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/getItemRoot/BtnGet"), PopupParts::Text("m_get"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/tutorial/text"), PopupParts::Text("m_booster_tutorial"));
  PopupParts::SetText(PopupParts::TextAt(this, "body/tutorial/BtnOk"), PopupParts::Text("m_done"));
}

void ReadyPopupHandler::RefreshMarks() {
  for (size_t i = 0; i < kSlots; ++i) {
    const bool chosen = useBoosters[i] || useVideoBoosters[i];
    if (itemCheck[i]) itemCheck[i]->SetActive(chosen);
    if (itemCountBg[i]) itemCountBg[i]->gameObject()->SetActive(!chosen);
  }
}

void ReadyPopupHandler::RefreshCounts() {
  for (size_t i = 0; i < kSlots; ++i) {
    const int32_t count = store::Wallet::GetItemCount(BoosterId(i));
    if (itemCount[i]) itemCount[i]->text = count > 0 ? std::to_string(count) : "+";
    if (itemCountBg[i]) itemCountBg[i]->SetSprite(PopupParts::kCollection, count > 0 ? "btn_blue_xs" : "btn_green_xs");
  }
}

void ReadyPopupHandler::OnClickBooster(size_t i) {
  if (i >= kSlots || useVideoBoosters[i]) return;
  Click();
  if (store::Wallet::GetItemCount(BoosterId(i)) > 0) {
    useBoosters[i] = !useBoosters[i];
    RefreshMarks();
    return;
  }
  engine::Ref<ReadyPopupHandler> self(this);
  scene::Scene::ShowPopup("ItemStorePopup", BoosterItem(i), [self](const std::any&) {
    if (ReadyPopupHandler* h = self.get()) h->RefreshCounts();
  });
}

void ReadyPopupHandler::OnClickPlay() {
  Click();
  std::array<bool, kSlots> chosen{};
  for (size_t i = 0; i < kSlots; ++i) chosen[i] = useBoosters[i] || useVideoBoosters[i];
  for (size_t i = 0; i < kSlots; ++i) {
    if (!useBoosters[i]) continue;
    store::Wallet::Use(BoosterId(i), 1);
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::USE, "ready", BoosterId(i), 1);
    EconomyLog::SendEconomyLog(LOG_FROM::READY, LOG_TYPE::CONSUMPTION, BoosterId(i), 1);
  }
  Close(std::vector<std::any>{std::any(true), std::any(chosen)});
}

void ReadyPopupHandler::OnClickClose() {
  Click();
  Close(std::vector<std::any>{std::any(false), std::any(useBoosters)});
}

void ReadyPopupHandler::OnClickTutorialClose() {
  Click();
  if (tutorial) tutorial->SetActive(false);
}

void ReadyPopupHandler::OnClickVideoAds() {
  Click();
  engine::Ref<ReadyPopupHandler> self(this);
  RewardOffer::ShowVideoAds(kName, [self](bool watched) {
    ReadyPopupHandler* h = self.get();
    if (!h || !watched) return;
    h->videoItemIndex = engine::Random::Range(0, static_cast<int>(kSlots));
    if (h->getItemRoot) h->getItemRoot->SetActive(true);
    if (h->btnGet)
      if (auto* box = h->btnGet->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (h->getItem) h->getItem->SetSprite(PopupParts::kCollection, h->itemNames[static_cast<size_t>(h->videoItemIndex)]);
    engine::StopRoutine(h->reward_);
    h->reward_ = engine::StartRoutine(h, h->CoReward());
  });
}

engine::Routine ReadyPopupHandler::CoReward() {
  engine::Object* picture = getItem ? getItem->gameObject() : nullptr;
  engine::Object* take = btnGet.get();
  if (picture) picture->transform().SetLocalScale({0, 0, 0});
  if (take) take->transform().SetLocalScale({0, 0, 0});
  if (picture) engine::tween::DOScale(picture->transform(), {1, 1, 1}, 1.0).SetEase(engine::tween::Ease::OutElastic).SetTarget(picture);
  co_await engine::WaitSeconds(1.0);
  if ((take = btnGet.get()))
    engine::tween::DOScale(take->transform(), {1, 1, 1}, 1.0).SetEase(engine::tween::Ease::OutElastic).SetTarget(take);
  co_await engine::WaitSeconds(1.0);
  if ((take = btnGet.get()))
    if (auto* box = take->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void ReadyPopupHandler::OnClickGet() {
  Click();
  if (getItemRoot) getItemRoot->SetActive(false);
  const auto i = static_cast<size_t>(videoItemIndex);
  if (i < kSlots) {
    useBoosters[i] = false;
    useVideoBoosters[i] = true;
  }
  RefreshMarks();
  if (btnVideoAds) btnVideoAds->SetActive(false);
  if (btnPlay) btnPlay->SetActive(true);
}

}  // namespace game
