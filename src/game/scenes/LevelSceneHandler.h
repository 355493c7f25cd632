#pragma once
// The level-map screen's handler. What the other screens share with it lives here from
// the start: the level last played, which the offer popups report with their purchases.
namespace game {

class LevelSceneHandler {
 public:
  // 1-based; 1 until a level has been played.
  static inline int LastLevel = 1;
};

}  // namespace game
