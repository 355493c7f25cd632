#include "src/game/shop/DailySpinPopupHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenFactories.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/ext/StringFormat.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/foundation/toolkit/TLTool.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/popups/EconomyLog.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/Wallet.h"

namespace game::shop {

namespace tw = engine::tween;
using SvcModule::TLSound::TLSoundHelper;
using SvcModule::Utility::StringFormat;

namespace {


float NonNegative(float degrees) {
  const float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

void DailyItem::Reset(const std::string& spriteName, int amount) {
  if (engine::SpriteRenderer* face = icon.get()) {
    face->SetSprite(PopupParts::kShopCollection, spriteName);
    const bool single = amount == 1;
    face->transform().SetLocalScale(single ? engine::Vec3{1.2f, 1.2f, 1} : engine::Vec3{1, 1, 1});
    face->transform().SetLocalPosition(single ? engine::Vec3{0, 2.4f, 0} : engine::Vec3{0, 2.72f, 0});
  }
  if (engine::TextMesh* text = count.get()) {
    text->gameObject()->SetActive(amount != 1);
    text->text = StringFormat::Format("x{0}", {std::to_string(amount)});
  }
}

DailySpinPopupHandler* DailySpinPopupHandler::Build(engine::Object* popups) {
  engine::Object* member = PopupParts::BuildMember(kName, popups, PopupParts::kShop);
  auto* h = member->AddComponent<DailySpinPopupHandler>();
  PopupParts::Dim(member);
  PopupParts::Panel(member, "Panel", {0, 0.1f, -1}, {8.6f, 13.4f});
  h->titleText = PopupParts::Label(member, "Title", {-0.3f, 6.0f, -2}, 0.6f, PopupParts::kShop);
  PopupParts::CloseButton(
      member, {3.65f, 6.1f, -2}, [h] { h->OnClosePopup(); }, "CloseButton", PopupParts::kShop);

  engine::Object* wheel =
      PopupParts::Picture(member, "Wheel", "wheel", {0, 1.2f, -2}, 1, PopupParts::kShop)->gameObject();
  h->wheel = wheel;
  // Each label stands on its own spoke of the wheel, so it reaches the pin at its angle.
  for (int i = 0; i < kSegments; ++i) {
    engine::Object* spoke = engine::Object::Create("Segment" + std::to_string(i), wheel);
    spoke->transform().SetLocalPosition({0, 0, -0.1f});
    spoke->transform().SetLocalEulerAngles({0, 0, -kSegmentAngle * static_cast<float>(i)});
    auto* label = spoke->AddComponent<DailyItem>();
    label->icon = PopupParts::Picture(spoke, "icon", "coin", {0, 2.72f, 0}, 1, PopupParts::kShop);
    label->count = PopupParts::Label(spoke, "count", {0, 1.85f, -0.05f}, 0.4f, PopupParts::kShop);
    h->items.push_back(label);
  }
  PopupParts::Picture(member, "Hub", "wheel_hub", {0, 1.2f, -2.3f}, 1, PopupParts::kShop);
  engine::Object* pin =
      PopupParts::Picture(member, "Pin", "wheel_pin", {0, 4.75f, -2.4f}, 1, PopupParts::kShop)->gameObject();
  h->pin = pin;

  engine::UIItem* stop = PopupParts::Button(
      member, "Stop", {0, -3.75f, -2}, {4.0f, 1.25f}, [h] { h->OnClickStop(); }, "button", PopupParts::kShop);
  h->stopBtn = stop->gameObject();
  h->stopText = PopupParts::Caption(stop);
  engine::UIItem* claim = PopupParts::Button(
      member, "Claim", {0, -5.4f, -2.6f}, {4.0f, 1.2f}, [h] { h->OnClickClaim(); }, "button", PopupParts::kShop);
  h->claimBtn = claim->gameObject();
  h->claimText = PopupParts::Caption(claim);

  engine::Object* rewardRoot = engine::Object::Create("Reward", member);
  rewardRoot->transform().SetLocalPosition({0, -3.75f, -2.5f});
  h->rewardRoot = rewardRoot;
  engine::Object* ani = engine::Object::Create("Ani", rewardRoot);
  h->rewardAni = ani;
  PopupParts::Panel(ani, "Back", {0, 0, 0}, {4.6f, 1.9f}, "slot_bg", PopupParts::kShop);
  h->itemIcon = PopupParts::Picture(ani, "Icon", "coin", {-0.8f, 0, -0.1f}, 1.1f, PopupParts::kShop);
  h->itemCount = PopupParts::Label(ani, "Count", {0.7f, 0, -0.1f}, 0.7f, PopupParts::kShop);
  rewardRoot->SetActive(false);
  return h;
}

void DailySpinPopupHandler::Awake() {
  Handle("DoDataExchange", &DailySpinPopupHandler::DoDataExchange);
  Handle("OnEnterPopup", &DailySpinPopupHandler::OnEnterPopup);
  Handle("OnWillLeavePopup", &DailySpinPopupHandler::OnWillLeavePopup);
  Handle("OnLeavePopup", &DailySpinPopupHandler::OnLeavePopup);
}

void DailySpinPopupHandler::OnDisable() {
  if (tweener.IsActive()) tweener.Kill();
}

void DailySpinPopupHandler::FillTable() {
  probabilities = {5, 12, 7, 34, 7, 5, 23, 7};
  itemCounts = {1, 10, 1, 5, 1, 1, 7, 1};
  itemSpriteNames = {"hammer", "coin", "fire_rocket", "coin", "tntbomb", "crystal_cube", "coin", "shuffler"};
  itemids = {"item_drill", store::kCoinId, "booster_colrow", store::kCoinId, "booster_bomb", "booster_pop", store::kCoinId, "item_shuffle"};
}

int DailySpinPopupHandler::SegmentOf(int r) {
  static const int weights[kSegments] = {5, 12, 7, 34, 7, 5, 23, 7};
  int sum = 0;
  for (int i = 0; i < kSegments; ++i) {
    sum += weights[i];
    if (sum > r) return i;
  }
  return kSegments - 1;
}

float DailySpinPopupHandler::PinAngle(float b) {
  if (b >= 16.7f && b < 28.2f) return (b - 16.7f) * -5.4782609f;
  if (b >= 28.2f && b < 33.0f) return (b - 28.2f) * 1.8749999f - 63.0f;
  if (b >= 33.0f && b < 36.0f) return (b - 33.0f) * 18.0f - 54.0f;
  return 0;
}

float DailySpinPopupHandler::TotalTurn(float initial, float target) {
  float delta = std::fmod(target - initial, 360.0f);
  if (delta < 0) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return delta >= 0 ? delta + 360.0f : delta + 720.0f;
}

void DailySpinPopupHandler::OnEnterPopup(const std::any& param) {
  SvcPlatform::Diagnostics::Debugger::Assert(param.has_value(), "DailySpinPopup param is null");
  TLSoundHelper::Play("popup");
  localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([this] { WriteTexts(); });
  WriteTexts();
  FillTable();
  if (tweener.IsActive()) tweener.Kill();
  if (rewardRoot) rewardRoot->SetActive(false);
  for (size_t i = 0; i < items.size() && i < itemCounts.size(); ++i)
    if (items[i]) items[i]->Reset(itemSpriteNames[i], itemCounts[i]);
  if (wheel) wheel->transform().SetLocalEulerAngles({0, 0, 0});
  rewardTime = foundation::DateTime();
  if (!DateTimeCustomExtension::TryParseToDateTime(engine::Prefs::GetString(kDateKey), rewardTime))
    rewardTime = foundation::DateTime();
  if (rewardTime >= foundation::DateTime::Now()) {
    if (stopBtn) stopBtn->SetActive(false);
    if (claimBtn) claimBtn->SetActive(false);
    if (rewardRoot) rewardRoot->SetActive(true);
    if (rewardAni) rewardAni->transform().SetLocalScale({0, 0, 0});
    isAvailableSpin = false;
    return;
  }
  isAvailableSpin = true;
  if (stopBtn) stopBtn->SetActive(true);
  if (claimBtn) claimBtn->SetActive(false);
  if (wheel)
    tweener = tw::DOLocalRotate(wheel.get(), {0, 0, 360}, 3, tw::RotateMode::FastBeyond360)
                  .SetEase(tw::Ease::Linear)
                  .SetLoops(-1, tw::LoopType::Restart);
}

void DailySpinPopupHandler::WriteTexts() {
  using scene::LocaleManager;
  const std::pair<engine::TextMesh*, const char*> captions[] = {
      {titleText.get(), "m_daily_spin"}, {stopText.get(), "m_stop"}, {claimText.get(), "m_claim"}};
  for (const auto& [text, key] : captions) {
    if (!text) continue;
    scene::LocaleManager::SetFont(text);
    text->text = LocaleManager::GetString(key);
  }
}

void DailySpinPopupHandler::Update() {
  if (!isAvailableSpin || !wheel || !pin) return;
  const float b = std::fmod(NonNegative(wheel->transform().localEulerAngles().z), kSegmentAngle);
  pin->transform().SetLocalEulerAngles({0, 0, PinAngle(b)});
}

void DailySpinPopupHandler::OnClickStop() {
  TLSoundHelper::Play(PopupParts::kClick);
  if (tweener.IsActive()) tweener.Kill();
  if (stopBtn) stopBtn->SetActive(true);
  if (claimBtn) claimBtn->SetActive(false);
  const int r = engine::Prefs::HasKey(kDateKey) ? TLCommon::TLTool::Rand(0, 100) : kFirstSpinDraw;
  mForceReward = SegmentOf(r);
  engine::StartRoutine(this, CoRunDown(kSegmentAngle * static_cast<float>(mForceReward)));
  if (stopBtn) stopBtn->SetActive(false);
}

engine::Routine DailySpinPopupHandler::CoRunDown(float target) {
  if (!wheel) co_return;
  const float initial = NonNegative(wheel->transform().localEulerAngles().z);
  const float total = TotalTurn(initial, target);
  const double start = engine::Time::time();
  const float s = _TotalTime > 0 ? _SpeedUpTime / _TotalTime : 1;
  for (;;) {
    const float t = _TotalTime > 0 ? std::clamp(static_cast<float>((engine::Time::time() - start) / _TotalTime), 0.0f, 1.0f) : 1;
    const float a = s < 1 ? std::pow(std::max(0.0f, 1 - (t - s) / (1 - s)), _Friction) : 0;
    const float progress = s + (1 - s) * (1 - a);
    const float angle = initial + progress * total;
    engine::Object* w = wheel.get();
    if (!w) co_return;
    if (std::fabs(angle - (initial + total)) < 0.2f) {
      w->transform().SetLocalEulerAngles({0, 0, initial + total});
      break;
    }
    w->transform().SetLocalEulerAngles({0, 0, angle});
    if (progress >= 1) break;
    co_await engine::NextFrame();
  }
  Finish();
}

void DailySpinPopupHandler::Finish() {
  // The next turn's date is set before the prize is paid: the wallet writes its stored
  // text before anyone hears of the gain, so whatever saves from then on (a listener of the
  // gain, the wallet save below) holds the date and the prize together. A kill can then
  // keep both or neither, never the date without the prize.
  DateTimeCustomExtension::SetDateTime(kDateKey, foundation::DateTime::Now().AddDays(1));
  Reward();
  if (!store::Wallet::Save()) engine::Prefs::Save();
  mForceReward = -1;
}

void DailySpinPopupHandler::Reward() {
  if (mForceReward >= 0 && mForceReward < kSegments) {
    const auto i = static_cast<size_t>(mForceReward);
    if (itemIcon) itemIcon->SetSprite(PopupParts::kShopCollection, itemSpriteNames[i]);
    if (itemCount) itemCount->text = StringFormat::Format("x{0}", {std::to_string(itemCounts[i])});
    store::Wallet::Gain(itemids[i], itemCounts[i], "dailyspin");
    CoffertonCustomLogger::InventoryLog(CoffertonStatus::EARN, "daily_reward", itemids[i], itemCounts[i]);
    EconomyLog::SendEconomyLog(LOG_FROM::SPIN_REWARD, LOG_TYPE::SUPPLY, itemids[i], itemCounts[i]);
  }
  engine::Object* ani = rewardAni.get();
  if (!ani) return;
  tw::KillTarget(ani);
  ani->transform().SetLocalScale({0, 0, 0});
  if (rewardRoot) rewardRoot->SetActive(true);
  engine::Ref<engine::Object> claim = claimBtn;
  tw::DOSequence()
      .Append(tw::DOScale(ani, engine::Vec3{1, 1, 1}, 0.3).SetEase(tw::Ease::OutBack))
      .InsertCallback(0.8, [claim] {
        if (engine::Object* button = claim.get()) button->SetActive(true);
      });
}

void DailySpinPopupHandler::OnClickClaim() {
  TLSoundHelper::Play(PopupParts::kClick);
  scene::Scene::ClosePopup(kName);
}

void DailySpinPopupHandler::OnClosePopup() {
  TLSoundHelper::Play(PopupParts::kClick);
  scene::Scene::ClosePopup(kName);
}

void DailySpinPopupHandler::OnWillLeavePopup() { TLSoundHelper::Play("popdown"); }

void DailySpinPopupHandler::OnLeavePopup() {
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  localeToken_ = 0;
}

}  // namespace game::shop
