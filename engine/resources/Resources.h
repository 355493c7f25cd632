#pragma once
// Text and bytes by name from the App's assets root. A name is a path below the root,
// with or without its extension ("Data.Root.MASTER.bin", "levels/level_001").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceRequest.h"

namespace engine {

class Resources {
 public:
  // nullopt (and an error naming the resource) when it is missing or unreadable.
  static std::optional<std::string> LoadText(const std::string& name);
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& name);
  // The same without the error line, for optional resources.
  static std::optional<std::string> TryLoadText(const std::string& name);
  static bool Exists(const std::string& name);
  // Settings asset "settings/<name>.json"; nullopt when missing (callers fall back to
  // defaults) or logged and nullopt when it is not valid JSON.
  static std::optional<nlohmann::json> LoadSettings(const std::string& name);
  // Names ("folder/file.ext") of every resource directly inside `folder`, in name order;
  // empty for a missing folder or a name that leaves the asset roots.
  static std::vector<std::string> List(const std::string& folder);
  // Asks every holder of loaded data (the back end's textures, ...) to let go of what
  // nothing uses now. Holders register with OnUnloadUnused; the id removes them again.
  static void UnloadUnusedAssets();
  static int OnUnloadUnused(std::function<void()> holder);
  static void RemoveUnloadUnused(int id);
  static int unloadRequests();  // calls of UnloadUnusedAssets in this App
  // Full path of an existing resource file, or empty.
  static std::string Resolve(const std::string& name);
  // Asynchronous loads (see ResourceRequest). A missing resource logs an error naming
  // it at once and its request ends, failed and empty, on a later frame.
  static ResourceRequest LoadTextAsync(const std::string& name);
  static ResourceRequest LoadBytesAsync(const std::string& name) { return LoadTextAsync(name); }
};

}  // namespace engine
