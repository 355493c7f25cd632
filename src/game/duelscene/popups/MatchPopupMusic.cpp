/*
 * Stops and restarts the background music through the Director, and does nothing while no Director
 * instance exists.
 */
#include "src/game/duelscene/popups/MatchPopupMusic.h"

#include "src/game/scenes/Director.h"

namespace game {

void MatchPopupMusic::Stop() {
  if (Director* director = Director::InstanceIfAny()) director->BGMStop();
}

void MatchPopupMusic::BackToDuel() {
  if (Director* director = Director::InstanceIfAny()) {
    director->bgmName = "playscene";
    director->BGMSetting();
  }
}

}  // namespace game
