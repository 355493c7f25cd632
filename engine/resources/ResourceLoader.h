#pragma once
// The App's queue of asynchronous resource loads, stepped once a frame early in the
// frame (after input), so that what completes is visible to that frame's updates.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

struct ResourceRequest::State {
  std::string name;
  std::string path;
  std::unique_ptr<std::ifstream> in;
  std::string content;
  size_t total = 0;
  bool done = false;
  bool failed = false;
  std::vector<std::function<void(const ResourceRequest&)>> completed;
};

class ResourceLoader final : public AppService {
 public:
  static constexpr size_t kBytesPerFrame = 1u << 20;

  explicit ResourceLoader(App& app);
  ~ResourceLoader() override;
  ResourceRequest Start(const std::string& name);
  size_t pending() const { return pending_.size(); }

 private:
  void Step();
  static void Finish(const std::shared_ptr<ResourceRequest::State>& s);

  App& app_;
  int hook_ = 0;
  std::vector<std::shared_ptr<ResourceRequest::State>> pending_;
};

}  // namespace engine
