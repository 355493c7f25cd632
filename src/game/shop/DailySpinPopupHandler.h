#pragma once
// "DailySpinPopup", the prize wheel that follows the seven-day reward: one turn a day on a
// wheel of eight weighted segments. The stop button draws the prize, the wheel runs down
// onto it, the prize is paid and the next turn waits a day. The back key does nothing; it
// closes with none.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/scene/IPopupWnd.h"

namespace game::shop {

// One segment's label on the wheel.
class DailyItem : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextMesh> count;
  void Reset(const std::string& spriteName, int amount);
};

class DailySpinPopupHandler : public engine::Component, public scene::IPopupWnd {
 public:
  static constexpr const char* kName = "DailySpinPopup";
  static constexpr const char* kDateKey = "dailyRewardDate";
  static constexpr int kSegments = 8;
  static constexpr float kSegmentAngle = 45;
  static constexpr int kFirstSpinDraw = 5;

  static DailySpinPopupHandler* Build(engine::Object* popups);

  std::vector<engine::Ref<DailyItem>> items;
  engine::Ref<engine::Object> wheel, pin, stopBtn, claimBtn, rewardRoot, rewardAni;
  engine::Ref<engine::SpriteRenderer> itemIcon;
  engine::Ref<engine::TextMesh> itemCount;
  engine::Ref<engine::TextMesh> titleText, stopText, claimText;
  float _SpeedUpTime = 0;
  float _Friction = 2.6f;
  float _TotalTime = 10;
  int mForceReward = -1;
  bool isAvailableSpin = false;
  engine::tween::Tween tweener;
  foundation::DateTime rewardTime;
  std::vector<int> probabilities, itemCounts;
  std::vector<std::string> itemSpriteNames, itemids;

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnWillLeavePopup();
  void OnLeavePopup() override;

  void OnClickStop();
  void OnClickClaim();
  void OnClosePopup();

  // The segment a draw of r (0 to 99) lands on.
  static int SegmentOf(int r);
  // The pin's angle when the wheel stands b degrees past a segment's start (0 to 45).
  static float PinAngle(float b);
  // How far the wheel turns from `initial` to land on `target` degrees: between 360 and 720.
  static float TotalTurn(float initial, float target);

 private:
  void FillTable();
  void Reward();
  void Finish();
  void WriteTexts();
  engine::Routine CoRunDown(float target);
  int localeToken_ = 0;
};

}  // namespace game::shop
