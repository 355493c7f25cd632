#pragma once
// "DailyPopup", the seven-day attendance reward: a row of seven days from the first time
// the popup was shown, each with its fixed reward. Opening it marks today; the claim
// button (or the back key) stamps today, pays its reward and closes with none. Missed days
// stay missed and the seven days never start again.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "src/scene/IPopupWnd.h"

namespace game::shop {

class DailyPopupHandler : public engine::Component, public scene::IPopupWnd {
 public:
  static constexpr const char* kName = "DailyPopup";
  static constexpr const char* kRewardStart = "REWARD_START";
  static constexpr const char* kRewardTime = "REWARD_TIME";
  static constexpr const char* kDayPrefix = "REWARD_";
  static constexpr const char* kTaken = "REWARD";
  static constexpr int kDays = 7;
  static constexpr const char* kCard = "day_card";
  static constexpr const char* kTodayCard = "day_card_today";

  enum class STATUS { PAST = 0, NONPAST = 1, TODAY = 2, FUTURE = 3 };

  static DailyPopupHandler* Build(engine::Object* popups);

  static const std::vector<std::string> itemNames;
  static const std::vector<int> rewardCounts;

  engine::Ref<engine::Object> curtain;  // blocks taps while the claim runs
  std::vector<engine::Ref<engine::SpriteRenderer>> cards;  // one per day; today's has its own look
  std::vector<engine::Ref<engine::SpriteRenderer>> item;
  std::vector<engine::Ref<engine::Object>> curtains;
  std::vector<engine::Ref<engine::SpriteRenderer>> stamp;
  std::vector<engine::Ref<engine::TextMesh>> dayTexts;
  engine::Ref<engine::SpriteRenderer> currentItem;
  engine::Ref<engine::TextMesh> count;
  engine::Ref<engine::TextMesh> titleText, claimText;
  int currentDay = -1;
  std::vector<STATUS> statuses = std::vector<STATUS>(kDays, STATUS::FUTURE);

  void Awake() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnWillLeavePopup();
  void OnLeavePopup() override;
  void OnEscape();
  void OnClosePopup();

  // The picture of a day's reward.
  static std::string PictureOf(const std::string& itemId);
  // A reward's count as the cards and today's box both write it.
  static std::string CountText(int count);

 private:
  void WriteTexts();
  engine::Routine CoClaim();
  bool claiming_ = false;
  int localeToken_ = 0;
};

}  // namespace game::shop
