#pragma once
// The engine scene "Play": the director and the level count that live for the whole run,
// a backdrop camera for the time before the first screen, and the scene director's roots
// with the screens ("MainScene", "PlayScene"), hidden until the director shows one.
#include <functional>

namespace engine {
class Object;
}

namespace game {

class PlayEngineScene {
 public:
  static constexpr const char* kName = "Play";

  static void Build();
  // Registers Build as the engine scene kName.
  static void Register();
  // Popups built by modules above this one, each under the popups' root when the scene is
  // built; Returns the id for RemovePopupBuilder.
  using PopupBuilder = std::function<void(engine::Object* popups)>;
  static int AddPopupBuilder(PopupBuilder builder);
  static void RemovePopupBuilder(int id);
  // Screens built by modules above this one, each under the scenes' root (hidden until
  // the director shows it), before the popups; returns the id for RemoveSceneBuilder.
  using SceneBuilder = std::function<void(engine::Object* scenes)>;
  static int AddSceneBuilder(SceneBuilder builder);
  static void RemoveSceneBuilder(int id);
};

}  // namespace game
