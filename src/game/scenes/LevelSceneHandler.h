#pragma once
// The level-map screen "LevelScene", the hub between levels: the scrolling list of level
// buttons on two recycled pages, the star and coin totals, the daily duel button with its
// lock, badge and countdown, the two bundle banners, the special-event button, and the day's
// popups on each entry. What the other screens share with it lives here from the start:
// the level last played, which the offer popups report with their purchases.
#include <any>
#include <functional>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/game/scenes/TimerHandler.h"
#include "src/scene/IGameScene.h"

namespace engine::ui {
class UIScrollableArea;
}
namespace store {
struct InventoryItem;
}

namespace game {

class LevelHandler;
class LevelPageHandler;

class LevelSceneHandler : public engine::Component, public scene::IGameScene {
 public:
  static constexpr const char* kSceneName = "LevelScene";
  static constexpr const char* kBeginnersShown = "BEGINNERS_ALREADY_SHOWN";
  static constexpr const char* kWeekendShown = "WEEKEND_ALREADY_SHOWN";
  static constexpr const char* kBeginnersId = "beginnersbundle";
  static constexpr const char* kWeekendId = "weekendbundle";
  static constexpr int kBeginnersLevelIndex = 11;  // level 12 cleared shows the banner
  static constexpr int kDuelLevelIndex = 35;       // level 36 unlocked opens the duel

  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Object> curtain;
  engine::Ref<engine::ui::UIScrollableArea> pageArea;
  engine::Ref<engine::Object> pageContents;
  engine::Ref<engine::Object> topMask;
  engine::Ref<engine::Object> comingSoon;
  engine::Ref<engine::Object> achievementMark;
  engine::Ref<engine::TextMesh> coincount, starcount;
  engine::Ref<engine::Object> btnLock, btnDailyPuzzle, btnAchievement;
  engine::Ref<engine::Object> dailyBdg;
  engine::Ref<engine::Object> btnStarterPack, btnValentinePack;
  engine::Ref<engine::TextMesh> matchTimeText, starterTimeText;
  engine::Ref<engine::TextMesh> beginnerBannerPriceText, weekendBannerPriceText;
  engine::Ref<engine::Object> bannerAnchor;
  std::array<engine::Ref<engine::Object>, 2> banners;
  engine::Ref<TimerHandler> timer;  // the weekend's countdown on the weekend banner
  int32_t sceneEnterCount = 0;
  float originalwidgetInterval = 3, widgetInterval = 3;
  float time = 0;
  bool isShowMatchPopup = false;
  bool isShowTimeDailyPuzzlePopup = false;
  bool alreadyChecked = false, beginnerCheck = false;
  float previousYPos = 0;
  std::array<engine::Ref<LevelPageHandler>, 2> pages;

  // 1-based; 1 until a level has been played.
  static inline int LastLevel = 1;
  // Scroll direction at the last fixed step: 1 up, -1 down, 0 still.
  static inline int32_t Direction = 0;

  // Rows below the first screenful for `levels` levels, and the list's length.
  static int32_t RowsFor(int32_t levels);
  static float ContentLengthFor(int32_t levels);
  // Where the list stands for the last level `lastLevel`.
  static float ScrollFor(int lastLevel);
  // The number of playable levels.
  static int32_t LevelCount();

  // A fixed caption of the screen, given the language's text and font on every entry and
  // change of language.
  static void AddCaption(engine::TextMesh* text, const std::string& key);
  void Localize();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  void DoDataExchange() override {}
  void OnEnterScene(const std::any& param) override;
  void OnLeaveScene() override;
  void OnEscape();
  void CheckBundleBanners();

  void OnClickStore();
  void OnClickSetting();
  void OnClickAchievement();
  void OnClickMatch();
  void OnClickMatchLock();
  void OnClickStarterPack();
  void OnClickValentinePack();
  void OnClickWeekendBundle() { BuyBanner(kWeekendId); }
  void OnClickBeginnerBundle() { BuyBanner(kBeginnersId); }
  void OnClick_stage(LevelHandler* handler);

  void Refresh();
  void OnChangedItem(const store::InventoryItem& item, int32_t count);
  static void GetLevel(int level);
  // The day's reward popup of the entry: "DailyPopup" while a reward day can be claimed,
  // else "DailySpinPopup" once the seven days are over and the wheel may turn; `onClose`
  // hears it close.
  static void OfferDailyReward(std::function<void(const std::any&)> onClose = {});

  void CreateList_Opt();
  void UpdateList_Opt();
  void SetDailyPuzzle();
  void SetSpecialEvent();
  void PopupInit();
  bool IsCountingDown() const { return countdown_.IsRunning(); }

 private:
  void Init();
  void SetTotals();
  void DailyAndEvent();
  void QueueMatchReady();
  void BuyBanner(const std::string& shopItemId);
  float PageTop() const;
  engine::Routine CoMatchTime();
  engine::Routine CoPrice(std::string shopItemId, engine::Ref<engine::TextMesh> text);

  int itemToken_ = 0, syncToken_ = 0, localeToken_ = 0;
  bool built_ = false;
  engine::RoutineHandle countdown_;
};

}  // namespace game
