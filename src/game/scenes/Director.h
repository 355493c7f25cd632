#pragma once
// The game's director, in the one part the developer tools need so far: the edit flag.
// The level editor sets it when its scene is entered; while it is set, the game keeps
// returning to the editor from levels, and the level map and the title's play button
// clear it.
namespace game {

class Director {
 public:
  static Director& Instance();

  bool isEdit = false;
};

}  // namespace game
