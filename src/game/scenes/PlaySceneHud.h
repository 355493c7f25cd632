#pragma once
// The play scene's own controls around the board: the item bar with its five buttons,
// locks, counts and check marks, the dark backdrop behind an armed item, the level's
// title, the pause button, and the flasher of the moves text, wired into the scene's handler.
#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class PlaySceneHud {
 public:
  static void Build(engine::Object* scene, PlaySceneHandler* handler);

  // One button of an item bar, in the bar's order from the left.
  struct ItemLook {
    PlaySceneHandler::ItemButton slot;
    const char* name;
    const char* icon;
    std::function<void()> onClick;
  };
  // Builds an item bar at height `y` with the dark backdrop an armed item stands in
  // front of, filling `slots`; with `locks`, each button gets the lock that hides it
  // until its item is unlocked. Returns the backdrop.
  static engine::Object* BuildItemBar(engine::Object* scene, float y, const std::array<ItemLook, 5>& looks,
                                      std::array<PlaySceneHandler::ItemSlot, PlaySceneHandler::kItemButtons>& slots,
                                      bool locks);
};

}  // namespace game
