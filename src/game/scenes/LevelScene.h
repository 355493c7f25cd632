#pragma once
// The level map joins the engine scene "Play" as its screen "LevelScene" under the scenes'
// root. Register once before the scene is built (the program's start, a test's).
namespace engine {
class Object;
}

namespace game {

class LevelSceneHandler;

class LevelScene {
 public:
  // Adds the builder once per process; later calls change nothing.
  static void Register();
  // Takes the builder out again (a test that registered it, so the next starts without the map).
  static void Unregister();
  // The screen with its camera, curtain, list, bars, banners and handler, hidden.
  static LevelSceneHandler* Build(engine::Object* scenes);
};

}  // namespace game
