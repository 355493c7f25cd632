#pragma once
// The list of engine scenes with the scenes and popups each holds, read from the text
// resource "SceneGraph" (JSON: {"uScenes": [{"name", "scenes": [...], "popups": [...]}]}).
#include <memory>
#include <string>
#include <vector>

namespace TLCommon {

struct EngineScene {
  std::string name;
  std::vector<std::string> scenes;
  std::vector<std::string> popups;
};

class SceneGraph {
 public:
  std::vector<EngineScene> uScenes;

  // Reads and parses the resource on every call; nullptr, with the fault logged, when it
  // is missing or malformed.
  static std::unique_ptr<SceneGraph> Get();
  static std::unique_ptr<SceneGraph> Parse(const std::string& text);
};

}  // namespace TLCommon
