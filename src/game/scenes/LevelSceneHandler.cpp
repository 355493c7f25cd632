/*
 * Runs the level map: it scrolls the list to the player's level, unlocks levels, offers popups and
 * bundles, and starts duels and levels. Entering the screen subscribes to item, sync and language
 * changes, writes the texts, then calls Init to bring flags, banners, list and duel button up to
 * date, and PopupInit to queue what the player should see; leaving undoes the subscriptions. Init
 * must come before PopupInit, which reads a flag that Init sets. Between visits the state lives in
 * the level records and in Prefs, whose shown and bought flags steer the banners. Callbacks that
 * may outlive the screen hold a Ref and do nothing once it is gone.
 */
#include "src/game/scenes/LevelSceneHandler.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIScrollableArea.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/duel/MatchDayRule.h"
#include "src/game/scenes/BundlePurchase.h"
#include "src/game/scenes/CustomCalendar.h"
#include "src/game/scenes/Director.h"
#include "src/game/scenes/LevelHandler.h"
#include "src/game/scenes/LevelPageHandler.h"
#include "src/game/scenes/LumoraAchievement.h"
#include "src/game/scenes/LumoraAlarm.h"
#include "src/game/scenes/PlannerBuild.h"
#include "src/game/scenes/Root.h"
#include "src/game/scenes/SpecialEvent.h"
#include "src/game/scenes/popups/PopupParts.h"
#include "src/platform/Profile.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/InventoryItem.h"
#include "src/store/Wallet.h"

namespace game {

namespace {

constexpr const char* kClick = "button_click";
constexpr const char* kMatchReady = "MatchReadyPopup";
constexpr const char* kMatchScene = "MatchPlayScene";

// Returns null when the data is not loaded or the index is out of range, negative ones included,
// so callers need no bounds check of their own.
std::shared_ptr<Data::LevelData> LevelAt(int index) {
  auto data = Root::Data();
  if (!data || !data->levelData || index < 0 || index >= static_cast<int>(data->levelData->size())) return nullptr;
  return (*data->levelData)[static_cast<size_t>(index)];
}

// A level that does not exist counts as locked, and below as not cleared. Missing data therefore
// never opens a feature that depends on a level.
bool IsLocked(int index) {
  auto level = LevelAt(index);
  return !level || level->record().locked;
}

bool IsCleared(int index) {
  auto level = LevelAt(index);
  return level && level->record().isClear;
}

void SaveSettings() { engine::Prefs::Save(); }

// A pressed stat of two digits each: "{0:00}:{1:00}:{2:00}".
std::string Clock(int64_t totalSeconds) {
  // A negative time is shown as 00:00:00. Hours are not wrapped at 24: 3725 seconds give 01:02:05
  // and 90000 give 25:00:00.
  if (totalSeconds < 0) totalSeconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(totalSeconds / 3600),
                static_cast<long long>(totalSeconds / 60 % 60), static_cast<long long>(totalSeconds % 60));
  return text;
}

// Turns a popup's result into a plain yes or no. The pointer form of any_cast gives null for an
// empty result or another type instead of throwing, so a popup closed without an answer counts as
// no.
void QueueWithResult(const char* popup, std::function<void(bool)> onResult) {
  scene::Scene::QueuePopup(popup, {}, [onResult = std::move(onResult)](const std::any& result) {
    const bool* yes = std::any_cast<bool>(&result);
    onResult(yes && *yes);
  });
}

}  // namespace

// For nine levels or more this is (levels - 9) / 4 rounded up: 40 levels give 31 / 4 = 7 and a
// remainder, so 8. It is a measure for the scroll length and the coming-soon marker, not the
// number of rows drawn, which would be 10.
int32_t LevelSceneHandler::RowsFor(int32_t levels) {
  const int32_t below = levels - 9;
  return below / 4 + (below % 4 != 0 ? 1 : 0);
}

// Three units for each counted row plus a fixed 10: 40 levels give 3 * 8 + 10 = 34.
float LevelSceneHandler::ContentLengthFor(int32_t levels) { return 3.0f * static_cast<float>(RowsFor(levels)) + 10; }

// How far the content must rise for `lastLevel`. Up to 12 the list stays at its top; 13 to 16 give
// 3 * (3 - 1) = 6, and 17 gives 9. The integer division makes four neighbouring values share one
// position.
float LevelSceneHandler::ScrollFor(int lastLevel) {
  if (lastLevel < 13) return 0;
  return 3.0f * static_cast<float>((lastLevel - 1) / 4 - 1);
}

// The planner's last level can shorten the list but not lengthen it. With 200 levels loaded, a
// plan of 120 gives 120, while a plan of 0, a plan of 300 or no planner gives 200.
int32_t LevelSceneHandler::LevelCount() {
  auto data = Root::Data();
  const int32_t have = data && data->levelData ? static_cast<int32_t>(data->levelData->size()) : 0;
  engine::Object* plannerObject = engine::Object::Find("PlannerBuild");
  const PlannerBuild* planner = plannerObject ? plannerObject->GetComponent<PlannerBuild>() : nullptr;
  const int32_t planned = planner ? planner->lastLevelNumber : 0;
  return planned > 0 && planned < have ? planned : have;
}

// Binds the scene's messages by name, so the strings must match what the sender uses. OnEnterScene
// needs the wrapper because it takes a parameter and returns nothing, while a handler must return
// a std::any.
void LevelSceneHandler::Awake() {
  HandleWith("OnEnterScene", [this](const std::any& param) -> std::any {
    OnEnterScene(param);
    return {};
  });
  Handle("OnLeaveScene", &LevelSceneHandler::OnLeaveScene);
  Handle("DoDataExchange", &LevelSceneHandler::DoDataExchange);
  Handle("OnEscape", &LevelSceneHandler::OnEscape);
  Handle("CheckBundleBanners", &LevelSceneHandler::CheckBundleBanners);
}

// Covers a screen destroyed without being left first. After a normal leave it runs again with
// tokens that are already zero.
void LevelSceneHandler::OnDestroy() { OnLeaveScene(); }

namespace {
// The caption's key travels on the text's object, so the screen keeps no list of its own.
struct CaptionKey : engine::Component {
  std::string key;
};
}  // namespace

// Shows the key itself until Localize replaces it. The key is kept apart from the visible text, so
// the language can change any number of times.
void LevelSceneHandler::AddCaption(engine::TextMesh* text, const std::string& key) {
  if (!text) return;
  text->gameObject()->AddComponent<CaptionKey>()->key = key;
  text->text = key;
}

void LevelSceneHandler::Localize() {
  for (CaptionKey* k : gameObject()->GetComponentsInChildren<CaptionKey>(true))
    PopupParts::SetText(k->gameObject()->GetComponent<engine::TextMesh>(), scene::LocaleManager::GetString(k->key));
  // These labels show numbers, prices and times, so they have no key to look up and just need the
  // language's font. The list may hold nulls, which the loop skips.
  for (engine::TextMesh* t : {coincount.get(), starcount.get(), matchTimeText.get(), beginnerBannerPriceText.get(),
                              weekendBannerPriceText.get(), timer ? timer->viewer.get() : nullptr})
    if (t) scene::LocaleManager::SetFont(t);
}

void LevelSceneHandler::OnEnterScene(const std::any& param) {
  // Only a bool parameter sets the flag. With any other parameter, or none, its earlier value
  // stands.
  if (const bool* fromDuel = std::any_cast<bool>(&param)) isShowMatchPopup = *fromDuel;
  time = 0;
  if (Director* director = Director::InstanceIfAny()) director->isEdit = false;

  // One token stands for all three subscriptions, since they are made together here and zeroed
  // together in OnLeaveScene. Entering twice without leaving therefore does not subscribe twice.
  if (!itemToken_) {
    engine::Ref<LevelSceneHandler> self(this);
    itemToken_ = store::Wallet::itemChangedCallback().Subscribe([self](store::InventoryItem item, int32_t count) {
      if (LevelSceneHandler* h = self.get()) h->OnChangedItem(item, count);
    });
    syncToken_ = account::sync::MirrowenHelper::OnSuccessDataSync().Subscribe([self] {
      if (LevelSceneHandler* h = self.get()) h->Refresh();
    });
    localeToken_ = scene::LocaleManager::OnLocaleChange().Subscribe([self] {
      if (LevelSceneHandler* h = self.get()) h->Localize();
    });
  }
  // Set again on each entry. The timer can then ask for a banner check through the same method
  // that Update uses.
  if (TimerHandler* t = timer.get()) {
    engine::Ref<LevelSceneHandler> self(this);
    t->SetCallback([self] {
      if (LevelSceneHandler* h = self.get()) h->CheckBundleBanners();
    });
  }

  Localize();
  // Must run before sceneEnterCount is raised, because Init tells the first entry by the count
  // still being 0, and before PopupInit, which reads the new-duel-day flag set by SetDailyPuzzle.
  Init();
  PopupInit();
  ++sceneEnterCount;
  // The first entry shows no bundle popup. From the second on, a bundle is offered while its shown
  // flag is 0; the beginners' one also needs its banner to be active, which Init has just decided.
  if (sceneEnterCount > 1) {
    const engine::Object* beginners = banners[0].get();
    if (beginners && beginners->activeSelf() && engine::Prefs::GetInt(kBeginnersShown, 0) == 0)
      scene::Scene::ShowPopup("BeginnersBundlePopup");
    if (CustomCalendar::IsWeekend() && engine::Prefs::GetInt(kWeekendShown, 0) == 0)
      scene::Scene::QueuePopup("WeekendBundlePopup");
  }
  // Each routine writes its price into the label given to it, so the banners can appear before the
  // price is there.
  engine::StartRoutine(this, shop::BundlePurchase::CoPrice(kWeekendId, weekendBannerPriceText));
  engine::StartRoutine(this, shop::BundlePurchase::CoPrice(kBeginnersId, beginnerBannerPriceText));
}

void LevelSceneHandler::OnLeaveScene() {
  store::Wallet::itemChangedCallback().Unsubscribe(itemToken_);
  account::sync::MirrowenHelper::OnSuccessDataSync().Unsubscribe(syncToken_);
  scene::LocaleManager::OnLocaleChange().Unsubscribe(localeToken_);
  // Zero tokens are what lets the next OnEnterScene subscribe again.
  itemToken_ = syncToken_ = localeToken_ = 0;
  engine::StopRoutine(countdown_);
}

void LevelSceneHandler::Init() {
  if (Director* director = Director::InstanceIfAny())
    if (auto* anchor = director->jewelBannerAnchor.get(); anchor && bannerAnchor) {
      // Measured through the map's own camera, whose view is taller than the others'.
      anchor->Init(cam.get());
      anchor->SetBottomPosition(bannerAnchor.get());
    }
  // Clearing the shown flag allows OnEnterScene to offer the beginners' popup again. This happens
  // only if it was shown and CheckRecord agrees.
  if (engine::Prefs::GetInt(kBeginnersShown, 0) == 1 && CustomCalendar::CheckRecord("BEGINNERS")) {
    CustomCalendar::DoneRecord("BEGINNERS");
    engine::Prefs::SetInt(kBeginnersShown, 0);
    SaveSettings();
  }
  // The weekend flag has a second way to be cleared: outside the weekend it is reset on every
  // entry, so the next weekend starts with its popup not yet shown.
  if (!CustomCalendar::IsWeekend() ||
      (engine::Prefs::GetInt(kWeekendShown, 0) == 1 && CustomCalendar::CheckRecord("WEEKEND"))) {
    CustomCalendar::DoneRecord("WEEKEND");
    engine::Prefs::SetInt(kWeekendShown, 0);
    SaveSettings();
  }
  // The first level has no predecessor, and the unlocking loop in UpdateList_Opt starts at index
  // 1, so it has to be opened here.
  if (auto first = LevelAt(0); first && first->record().locked) {
    first->record().locked = false;
    first->SaveContext();
  }
  CheckBundleBanners();
  // The pages are built once and later entries just reposition them. CreateList_Opt ends by
  // calling UpdateList_Opt, so both branches leave the list in the same state.
  if (sceneEnterCount == 0 && !built_)
    CreateList_Opt();
  else
    UpdateList_Opt();
  SetTotals();
  // Comes after the list update because that may unlock the very level that opens the duel button.
  SetDailyPuzzle();
}

void LevelSceneHandler::SetTotals() {
  auto data = Root::Data();
  if (starcount) starcount->text = PopupParts::Grouped(data ? data->StarCount() : 0);
  if (coincount) coincount->text = PopupParts::Grouped(store::Wallet::GetItemCount(store::kCoinId));
  if (achievementMark) achievementMark->SetActive(LumoraAchievement::IsValidRecive());
}

// Queues the popups for this entry in one of two orders. Coming from a duel, the match popup goes
// first and the daily offers follow only if the player declines; otherwise the daily offers go
// first and the match popup follows on a new duel day.
void LevelSceneHandler::PopupInit() {
  if (isShowMatchPopup) {
    engine::Ref<LevelSceneHandler> self(this);
    QueueWithResult(kMatchReady, [self](bool play) {
      if (play) {
        scene::Scene::ChangeTo(kMatchScene);
      } else if (LevelSceneHandler* h = self.get()) {
        h->DailyAndEvent();
      }
    });
    // Without this return the match popup could be queued a second time below.
    return;
  }
  DailyAndEvent();
  if (isShowTimeDailyPuzzlePopup) QueueMatchReady();
}

void LevelSceneHandler::DailyAndEvent() {
  engine::Ref<LevelSceneHandler> self(this);
  // A daily reward may change the coins, so the totals are drawn again when its popup closes.
  auto redraw = [self](const std::any&) {
    if (LevelSceneHandler* h = self.get()) h->SetTotals();
  };
  OfferDailyReward(redraw);
  SetSpecialEvent();
}

// Queues at most one popup. A date of 0 or more means that a daily reward is due; the spin is
// tried only when none is, and then needs both of its conditions.
void LevelSceneHandler::OfferDailyReward(std::function<void(const std::any&)> onClose) {
  if (LumoraAlarm::GetValidDailyDate() >= 0)
    scene::Scene::QueuePopup("DailyPopup", {}, std::move(onClose));
  else if (LumoraAlarm::IsExpiredSevenDaysDailyReward() && LumoraAlarm::IsDailyRewardChance())
    scene::Scene::QueuePopup("DailySpinPopup", {}, std::move(onClose));
}

void LevelSceneHandler::QueueMatchReady() {
  QueueWithResult(kMatchReady, [](bool play) {
    if (play) scene::Scene::ChangeTo(kMatchScene);
  });
}

// Shows and places the event button, then offers at most one event popup. It can call itself again
// through that popup's result, so each step must bear being repeated.
void LevelSceneHandler::SetSpecialEvent() {
  const bool valentine = SpecialEvent::IsActiveValentinePack();
  if (btnValentinePack) btnValentinePack->SetActive(valentine);
  (void)SpecialEvent::IsActiveStarterPack();  // its first call opens the starter-pack window
  (void)SpecialEvent::IsWeekendSale();
  std::vector<engine::Object*> buttons;
  std::vector<const char*> candidates;
  if (valentine) {
    if (btnValentinePack) buttons.push_back(btnValentinePack.get());
    if (SpecialEvent::isVaildShowPopup()) candidates.push_back("EventPackPopup");
  }
  if (btnDailyPuzzle && btnAchievement && !buttons.empty()) {
    const engine::Vec3 origin = btnDailyPuzzle->transform().localPosition();
    // Splits the distance between the duel and achievement buttons into one gap more than there
    // are buttons: at x -4.1 and 4.1 with one button, 8.2 / 2 = 4.1. Adding the absolute values
    // gives the distance only while the two stand on opposite sides of x 0.
    const float spacing = (std::fabs(origin.x) + std::fabs(btnAchievement->transform().localPosition().x)) /
                          static_cast<float>(buttons.size() + 1);
    for (size_t k = 0; k < buttons.size(); ++k)
      buttons[k]->transform().SetLocalPosition(
          {origin.x + static_cast<float>(k + 1) * spacing, origin.y, buttons[k]->transform().localPosition().z});
  }
  // Must stay ahead of the random pick, whose upper bound of size() - 1 would wrap round to a huge
  // number for an empty list.
  if (candidates.empty()) return;
  // Cleared before the popup is queued, so the repeated call from its result does not offer the
  // same popup again unless the flag has been set in between.
  SpecialEvent::SetIsVaildShowPopup(false);
  std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
  const char* chosen = candidates[pick(engine::App::Current().random())];
  engine::Ref<LevelSceneHandler> self(this);
  QueueWithResult(chosen, [self](bool again) {
    if (LevelSceneHandler* h = self.get(); h && again) h->SetSpecialEvent();
  });
}

// Decides both banners from the stored flags and moves the list to fit, so it can be called at any
// time and as often as needed. The beginners' bundle has priority: while it is offered the weekend
// banner stays hidden.
void LevelSceneHandler::CheckBundleBanners() {
  const bool beginners = engine::Prefs::GetInt(shop::BundlePurchase::kBeginnersBought, 0) == 0 &&
                         IsCleared(kBeginnersLevelIndex);
  const bool weekend = CustomCalendar::IsWeekend() && !beginners;
  if (banners[0]) banners[0]->SetActive(beginners);
  if (banners[1]) banners[1]->SetActive(weekend);
  // The shown banners stack from the top, each in the place of one row.
  if (banners[0] && banners[1]) {
    const engine::Vec3 top = banners[0]->transform().localPosition();
    // A lone weekend banner takes the first banner's place at y 6. With the beginners' banner
    // active it is parked one row lower, at y 3.
    banners[1]->transform().SetLocalPosition({top.x, top.y - (beginners ? 3.0f : 0.0f), top.z});
  }
  const int shown = (beginners ? 1 : 0) + (weekend ? 1 : 0);
  // Pushes the pages down by one row of 3 units when a banner is shown. This moves pageContents
  // and not its parent, so the scroll position is left alone.
  if (pageContents) pageContents->transform().SetLocalPosition({0, -3.0f * static_cast<float>(shown), 0});
}

// Watches for purchases and for the weekend's start and end while the map is open. The flags make
// each change trigger its banner check once instead of in every frame.
void LevelSceneHandler::Update() {
  time += engine::Time::deltaTime();
  // The editor key is a developer's tool: a player's build must never leave the map for it.
  if (platform::Profile::IsEnableCheat() && engine::Input::GetKey(engine::Key::E) && time > 0.1f) {
    scene::Scene::ChangeTo("EditScene");
    // Blocks the key for about 100 seconds, so holding it down does not ask for the scene change
    // again in the next frames.
    time = -100;
  }
  // Hides the beginners' banner after a purchase, wherever that was made. beginnerCheck limits
  // this to one check.
  if (engine::Prefs::GetInt(shop::BundlePurchase::kBeginnersBought, 0) == 1 && !beginnerCheck) {
    CheckBundleBanners();
    beginnerCheck = true;
  }
  if (CustomCalendar::IsWeekend()) {
    // The first frame of a weekend checks the banners and later ones skip it. Line order matters:
    // the return keeps the reset at the end of this method from running during the weekend.
    if (!alreadyChecked) CheckBundleBanners();
    alreadyChecked = true;
    return;
  }
  // The weekend is over but its banner still shows. The check hides it, and the next frame goes on
  // to the clean-up below.
  if (banners[1] && banners[1]->activeSelf()) {
    CheckBundleBanners();
    return;
  }
  // Both weekend flags go back to 0 so that the next weekend begins afresh. The test keeps Prefs
  // from being saved in every frame.
  if (engine::Prefs::GetInt(kWeekendShown, 0) == 1 || engine::Prefs::GetInt(shop::BundlePurchase::kWeekendBought, 0) == 1) {
    engine::Prefs::SetInt(kWeekendShown, 0);
    engine::Prefs::SetInt(shop::BundlePurchase::kWeekendBought, 0);
    SaveSettings();
  }
  alreadyChecked = false;
}

// Compares the scrolled content's height with the last fixed step: 1 when the list has risen, -1
// when it has sunk, 0 when it stands still. The parent is read because scrolling moves that
// object, while pageContents carries the banner shift.
void LevelSceneHandler::FixedUpdate() {
  engine::Object* contents = pageContents.get();
  engine::Transform* parent = contents ? contents->transform().parent() : nullptr;
  if (!parent) return;
  const float y = parent->localPosition().y;
  Direction = y > previousYPos ? 1 : (y < previousYPos ? -1 : 0);
  previousYPos = y;
}

// The height of the first row's centre: the marker stands at -4, which gives 6.
float LevelSceneHandler::PageTop() const { return (topMask ? topMask->transform().localPosition().y : 0) + 10; }

// Builds the two pages and everything that depends on the number of levels. It sets the content
// length before the final UpdateList_Opt, which needs that length to turn the scroll into a
// fraction.
void LevelSceneHandler::CreateList_Opt() {
  const int32_t n = LevelCount();
  // Keeps the highest unlocked index, since later hits overwrite earlier ones. Index 0 is skipped,
  // so with just the first level open LastLevel is not touched.
  for (int i = 1; i < n; ++i)
    if (!IsLocked(i)) LastLevel = i;
  const float y0 = PageTop();
  if (pageContents) {
    const char* names[] = {"0", "1"};
    // A page is 30 units high, ten rows of 3, so the first starts at y 6 and the second at -24.
    for (int p = 0; p < 2; ++p) {
      pages[p] = LevelPageHandler::Build(pageContents.get(), names[p], y0 - LevelPageHandler::kPageHeight * p,
                                         widgetInterval);
      pages[p]->levelCount = n;
      pages[p]->ChangePage(p);
    }
  }
  const int32_t rows = RowsFor(n);
  if (engine::ui::UIScrollableArea* area = pageArea.get()) area->SetContentLength(ContentLengthFor(n));
  if (comingSoon) {
    const float top = topMask ? topMask->transform().localPosition().y : 0;
    // With 40 levels `rows` is 8 and `top` is -4, which puts the marker at -4 - 21 - 2 = -27.
    comingSoon->transform().SetLocalPosition({0, top - 3.0f * static_cast<float>(rows - 1) - 2, 0});
  }
  built_ = true;
  UpdateList_Opt();
}

// Unlocks what the player has earned, then scrolls the list to LastLevel and lays the pages out
// again. The scroll has to be set before the pages are refreshed, because Refresh places them by
// where the list stands.
void LevelSceneHandler::UpdateList_Opt() {
  const int32_t n = LevelCount();
  for (int i = 1; i < n; ++i) {
    auto level = LevelAt(i);
    // A level opens when the one before it is cleared. Records are saved only when they change, so
    // calling this often costs no extra writes.
    if (level && level->record().locked && IsCleared(i - 1)) {
      level->record().locked = false;
      level->SaveContext();
    }
  }
  const float scroll = ScrollFor(LastLevel);
  if (engine::ui::UIScrollableArea* area = pageArea.get()) {
    // The area wants a fraction of the scrollable range. For 40 levels that range is 34 - 9.7 =
    // 24.3, so a scroll of 9 becomes about 0.37. A list no longer than the window has no range,
    // and the test avoids dividing by zero.
    const float range = area->ContentLength() - area->VisibleAreaLength();
    area->SetValue(range > 0 ? scroll / range : 0);
  }
  // The same scroll is also written to the container directly, so the position is right at once
  // for the page refresh below.
  if (engine::Object* contents = pageContents.get())
    if (engine::Transform* parent = contents->transform().parent()) parent->SetLocalPosition({0, scroll, 0});
  const float y0 = PageTop();
  for (int p = 0; p < 2; ++p) {
    LevelPageHandler* page = pages[p].get();
    if (!page) continue;
    page->levelCount = n;
    // Both pages go back to their home index and height first. Refresh then carries them from
    // there to the part of the list in view.
    page->ChangePage(p);
    page->transform().SetLocalPosition({0, y0 - LevelPageHandler::kPageHeight * p, 0});
    page->Refresh();
  }
}

void LevelSceneHandler::SetDailyPuzzle() {
  // Reset before the early return, so a flag from an earlier visit cannot queue the match popup.
  isShowTimeDailyPuzzlePopup = false;
  const bool locked = IsLocked(kDuelLevelIndex);
  if (btnLock) btnLock->SetActive(locked);
  if (btnDailyPuzzle) btnDailyPuzzle->SetActive(!locked);
  if (locked) {
    engine::StopRoutine(countdown_);
    return;
  }
  // The day rule stores a new day's date (and clears the day's wins) itself; a changed
  // stamp is how the map learns that a new duel day began.
  const std::string before = engine::Prefs::GetString(MatchDayRule::kTimeKey, "");
  const int32_t wins = MatchDayRule::CheckClearLevel();
  isShowTimeDailyPuzzlePopup = engine::Prefs::GetString(MatchDayRule::kTimeKey, "") != before;
  // The badge and countdown show on a new duel day or while fewer than kDuelsPerDay duels have
  // been won.
  const bool badge = isShowTimeDailyPuzzlePopup || wins < MatchDayRule::kDuelsPerDay;
  if (dailyBdg) dailyBdg->SetActive(badge);
  if (badge) {
    // This method runs on each entry and refresh, so the test keeps a second countdown from
    // starting beside the first.
    if (!countdown_.IsRunning()) countdown_ = engine::StartRoutine(this, CoMatchTime());
  } else {
    engine::StopRoutine(countdown_);
  }
}

// Never ends by itself: SetDailyPuzzle or OnLeaveScene stops it. Midnight is worked out anew each
// second, so the countdown starts over when the day changes.
engine::Routine LevelSceneHandler::CoMatchTime() {
  for (;;) {
    const foundation::DateTime midnight = MatchDayRule::Today().AddDays(1);
    const int64_t left = static_cast<int64_t>((midnight - CustomCalendar::Now()).TotalSeconds());
    if (engine::TextMesh* text = matchTimeText.get()) text->text = Clock(left);
    co_await engine::WaitSeconds(1);
  }
}

void LevelSceneHandler::OnEscape() {
  // Quits only on a clear yes; closing the popup in another way keeps the game running.
  QueueWithResult("ExitPopup", [](bool quit) {
    if (quit) engine::App::Current().Quit();
  });
}

void LevelSceneHandler::OnClickStore() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  scene::Scene::QueuePopup("StorePopup");
}

void LevelSceneHandler::OnClickSetting() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  scene::Scene::QueuePopup("SettingPopup");
}

void LevelSceneHandler::OnClickAchievement() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  scene::Scene::QueuePopup("AchievementPopup");
}

void LevelSceneHandler::OnClickMatch() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  QueueMatchReady();
}

void LevelSceneHandler::OnClickMatchLock() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  scene::Scene::QueuePopup("DailyPuzzleLockPopup");
}

void LevelSceneHandler::OnClickStarterPack() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  engine::Ref<LevelSceneHandler> self(this);
  QueueWithResult("StarterPackPopup", [self](bool bought) {
    if (LevelSceneHandler* h = self.get(); h && bought) h->SetSpecialEvent();
  });
}

void LevelSceneHandler::OnClickValentinePack() {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  scene::Scene::QueuePopup("EventPackPopup");
}

// Buys either bundle, told apart by the item id. The outcome arrives later, perhaps after the map
// is gone, so the flags are stored and the purchase reported even without a handler, and just the
// banner check needs one.
void LevelSceneHandler::BuyBanner(const std::string& shopItemId) {
  SvcModule::TLSound::TLSoundHelper::Play(kClick);
  const bool weekend = shopItemId == kWeekendId;
  // Shared with the callback, because the purchase record must outlive this call.
  auto purchase = std::make_shared<shop::BundlePurchase>("level_scene", shopItemId);
  engine::Ref<LevelSceneHandler> self(this);
  Director::Purchase(shopItemId, [purchase, weekend, self](bool ok) {
    if (ok) {
      // Stored before CheckBundleBanners runs, since that method reads the beginners' flag to
      // decide whether its banner stays.
      engine::Prefs::SetInt(weekend ? shop::BundlePurchase::kWeekendBought : shop::BundlePurchase::kBeginnersBought, 1);
      const int count = purchase->CountPurchase();
      engine::Prefs::Save();
      purchase->SendBuy(count);
      purchase->CheckCoins();
      if (LevelSceneHandler* h = self.get()) h->CheckBundleBanners();
    } else {
      purchase->SendClose();
    }
    // Only the bundle's own popup: the director refuses while another one is current.
    const char* own = weekend ? "WeekendBundlePopup" : "BeginnersBundlePopup";
    if (scene::Scene::IsPopupOpen(own)) scene::Scene::ClosePopup(own, true);
  }).Forget();
}

// Makes the pressed level current and opens its popup. The result must be a list whose first value
// is a bool; if that is true, the second is handed on to the play scene. Any other result leaves
// the player on the map.
void LevelSceneHandler::OnClick_stage(LevelHandler* handler) {
  if (!handler || !handler->level) return;
  auto data = Root::Data();
  if (!data) return;
  data->currentLevel = handler->level;
  // Remembered so that the next UpdateList_Opt scrolls back to the level just pressed and not to
  // the last unlocked one.
  LastLevel = handler->level->stage + 1;
  scene::Scene::QueuePopup("ReadyPopup", handler->level, [](const std::any& result) {
    const auto* values = std::any_cast<std::vector<std::any>>(&result);
    if (!values || values->size() < 2) return;
    const bool* play = std::any_cast<bool>(&(*values)[0]);
    if (play && *play) scene::Scene::ChangeTo("PlayScene", (*values)[1]);
  });
}

void LevelSceneHandler::Refresh() {
  engine::Object* current = scene::Scene::CurrentScene();
  // A sync can finish while another screen is current. Nothing is lost by returning, because
  // entering the map runs the same three updates.
  if (!current || current->name() != kSceneName) return;
  UpdateList_Opt();
  SetTotals();
  SetDailyPuzzle();
}

void LevelSceneHandler::OnChangedItem(const store::InventoryItem& item, int32_t count) {
  // The level-control item does more than count: its amount is passed on as a level number. This
  // runs first so that the totals and list are redrawn after it.
  if (item.name == Director::kLevelControlId && count >= 1) GetLevel(count);
  SetTotals();
  UpdateList_Opt();
}

void LevelSceneHandler::GetLevel(int level) { Director::GetLevel(level); }

}  // namespace game
