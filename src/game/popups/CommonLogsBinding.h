#pragma once
// Plugs the analytics' common loggers into the game: the purchase-record lines go to the
// item-flow logger, each play's level result to a level-result logger, and the loggers
// read the wallet's counts and the store catalogue. The composition root calls Bind once
// before the first scene.
namespace game {

class CommonLogsBinding {
 public:
  static void Bind();
};

}  // namespace game
