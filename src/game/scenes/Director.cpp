#include "src/game/scenes/Director.h"

namespace game {

Director& Director::Instance() {
  static Director director;
  return director;
}

}  // namespace game
