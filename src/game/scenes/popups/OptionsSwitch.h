#pragma once
// The player's music and sound switches, as the pause and settings popups flip them: the
// options record changed, saved and applied at once.
#include "src/foundation/data/Options.h"

namespace game {

class OptionsSwitch {
 public:
  // The options record of the running game; none before its data is loaded.
  static Data::OptionsRecord* Record();
  static void Save();
  // Flips music, saves, and starts or fades the music by the new value.
  static void FlipMusic();
  // Flips effects, saves, and applies them, so a click after turning them off is silent.
  static void FlipEffects();
};

}  // namespace game
