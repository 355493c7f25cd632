#pragma once
// The handle of an engine scene loading over several frames. progress rises to 0.9
// while the scene loads; the load then waits for allowSceneActivation (true unless
// the caller turned it off) and the scene is built at the end of a later frame, when
// progress becomes 1 and isDone turns true. Copies share one load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;  // an empty operation: done and failed

  const std::string& sceneName() const;
  bool isDone() const;
  float progress() const;
  bool failed() const;  // the scene was not registered (an error was logged)
  bool allowSceneActivation() const;
  void SetAllowSceneActivation(bool allow) const;
  // Runs `fn` when the scene has been built (at once when it already has).
  void OnCompleted(std::function<void(const AsyncOperation&)> fn) const;

  struct State {
    std::string scene;
    float progress = 0;
    bool done = false;
    bool failed = false;
    bool allowActivation = true;
    std::vector<std::function<void(const AsyncOperation&)>> completed;
  };
  explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
