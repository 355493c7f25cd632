#pragma once
// "GooglePlayPopup": signs the player in or out of the platform's game services and opens
// their achievements and leaderboard screens, reporting what is due first.
#include "src/game/scenes/popups/PlayPopup.h"

namespace game {

class GooglePlayPopupHandler : public PlayPopup {
 public:
  static constexpr const char* kName = "GooglePlayPopup";
  static GooglePlayPopupHandler* Build(engine::Object* popups);

  GooglePlayPopupHandler() : PlayPopup(kName, true) {}

  engine::Ref<engine::Object> googleAchievement, googleAchievementOff, googleLeaderboard, googleLeaderboardOff,
      googleSignIn, googleSignOut;

  void OnClickSignIn();
  void OnClickSignOut();
  void OnClickAchieve() { OpenScreen(false); }
  void OnClickLeader() { OpenScreen(true); }
  void OnClickClose();
  void SetButtons();

 protected:
  void Enter(const std::any& param) override;
  void OnEscape() override;
  void OnLocaleChange() override { DrawTexts(); }

 private:
  void OpenScreen(bool leaderboard);
  void DrawTexts();
};

}  // namespace game
