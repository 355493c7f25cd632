#pragma once
// The duel joins the engine scene "Play": its screen "MatchPlayScene" under the scenes'
// root and its four popups under the popups' root. Register once before the scene is
// built (the program's start, a test's).
namespace engine {
class Object;
}

namespace game {

class MatchPlaySceneHandler;

class MatchPlayScene {
 public:
  // Adds the builders once per process; later calls change nothing.
  static void Register();
  // Takes the builders out again (a test that registered them, so the next starts without the duel).
  static void Unregister();
  // The screen with its camera, curtain, board, bars and handler, hidden.
  static MatchPlaySceneHandler* BuildScene(engine::Object* scenes);
  // The duel's popups under `popups`, each hidden.
  static void BuildPopups(engine::Object* popups);
};

}  // namespace game
