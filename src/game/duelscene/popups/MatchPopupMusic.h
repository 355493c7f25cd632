#pragma once
// The duel's result popups stop the scene's music while they stand and bring the duel's
// music back as they leave.
namespace game {

class MatchPopupMusic {
 public:
  static void Stop();
  static void BackToDuel();
};

}  // namespace game
