#pragma once
// Engine scenes: a scene is a registered builder that makes its root objects. Loading
// a scene destroys every root object not kept with DontDestroyOnLoad, then runs the
// builder, then tells the sceneLoaded listeners. Loads are applied at a safe point:
// at the end of the frame (after LateUpdate and the end-of-frame waits, before the
// draw), never inside the update that asked for them.
#include <functional>
#include <string>

#include "engine/app/AsyncOperation.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const std::string& sceneName)>;

  // Builders are process-wide, so they can be registered before an App exists.
  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static bool Exists(const std::string& name);

  // Loads at the end of the current frame (or of the next one, when called between
  // frames). An unregistered name logs an error and changes nothing.
  static void LoadScene(const std::string& name);
  // Loads over several frames; see AsyncOperation. An unregistered name logs an error
  // and gives an operation that is already done and failed.
  static AsyncOperation LoadSceneAsync(const std::string& name);
  // Builds the scene at once. Only for start-up and tools, between frames.
  static bool LoadSceneNow(const std::string& name);

  // The last scene built in the current App ("" before the first).
  static std::string activeSceneName();

  // Listeners of the current App, called after each scene is built.
  static int AddSceneLoaded(LoadedListener fn);
  static void RemoveSceneLoaded(int id);
};

}  // namespace engine
