#pragma once
// A resource loading in the background of the frame loop. Copies share one load.
// The load completes on a later frame than the one that asked for it (large files
// take a frame per megabyte); poll isDone() from a routine or subscribe OnCompleted.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ResourceLoader;

class ResourceRequest {
 public:
  ResourceRequest() = default;  // an empty request: done, failed, no content

  const std::string& name() const;
  bool isDone() const;
  float progress() const;  // 0..1; 1 once done
  // True once done when the resource was missing or unreadable (an error was logged).
  bool failed() const;
  // The content once done and found; nullopt before and on failure.
  std::optional<std::string> text() const;
  std::optional<std::vector<uint8_t>> bytes() const;
  // Runs `fn` when the load is done (at once when it already is).
  void OnCompleted(std::function<void(const ResourceRequest&)> fn) const;

 private:
  friend class ResourceLoader;
  struct State;
  explicit ResourceRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace engine
