#pragma once
// Text and bytes by name from the App's assets root. A name is a path below the root,
// with or without its extension ("Data.Root.MASTER.bin", "levels/level_001").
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
  // Full path of an existing resource file, or empty.
  static std::string Resolve(const std::string& name);
  // Asynchronous loads (see ResourceRequest). A missing resource logs an error naming
  // it at once and its request ends, failed and empty, on a later frame.
  static ResourceRequest LoadTextAsync(const std::string& name);
  static ResourceRequest LoadBytesAsync(const std::string& name) { return LoadTextAsync(name); }
};

}  // namespace engine
