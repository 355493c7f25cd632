#include "src/scene/SceneGraph.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"

namespace TLCommon {

namespace {
using SvcPlatform::Diagnostics::Debugger;

std::vector<std::string> Names(const nlohmann::json& record, const char* key) {
  std::vector<std::string> out;
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return out;
  for (const auto& v : it->get_ref<const nlohmann::json::array_t&>()) out.push_back(v.get<std::string>());
  return out;
}

// Line and column (from 1) of a byte offset in `text`.
std::string Where(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

std::unique_ptr<SceneGraph> SceneGraph::Parse(const std::string& text) {
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    auto graph = std::make_unique<SceneGraph>();
    auto it = doc.find("uScenes");
    if (it != doc.end() && !it->is_null()) {
      for (const auto& record : it->get_ref<const nlohmann::json::array_t&>()) {
        EngineScene scene;
        if (auto name = record.find("name"); name != record.end() && !name->is_null()) scene.name = name->get<std::string>();
        scene.scenes = Names(record, "scenes");
        scene.popups = Names(record, "popups");
        graph->uScenes.push_back(std::move(scene));
      }
    }
    return graph;
  } catch (const nlohmann::json::parse_error& e) {
    Debugger::Error(std::string("SceneGraph.Get : ") + e.what() + " (" + Where(text, e.byte > 0 ? e.byte - 1 : 0) + ")");
  } catch (const nlohmann::json::exception& e) {
    Debugger::Error(std::string("SceneGraph.Get : ") + e.what());
  }
  return nullptr;
}

std::unique_ptr<SceneGraph> SceneGraph::Get() {
  auto text = engine::Resources::TryLoadText("SceneGraph");
  if (!text) {
    Debugger::Error("SceneGraph.txt is not exist");
    return nullptr;
  }
  return Parse(*text);
}

}  // namespace TLCommon
