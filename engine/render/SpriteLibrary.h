#pragma once
// The sprite collections of an App, loaded on first use from sprites/<name>.json. An
// empty collection name searches the collections listed in sprites/collections.json.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

class SpriteLibrary : public AppService {
 public:
  explicit SpriteLibrary(App&) {}
  static SpriteLibrary& Current();

  struct Found {
    const SpriteCollection* collection = nullptr;
    const SpriteDef* sprite = nullptr;
    explicit operator bool() const { return sprite != nullptr; }
  };

  // The sprite, or empty; a missing name is logged once per collection and name.
  Found Find(const std::string& collection, const std::string& sprite);
  // The collection, loaded on first use; nullptr (logged once) when missing or broken.
  const SpriteCollection* Collection(const std::string& name);
  // Whether the collection is loaded or added already; loads nothing and logs nothing.
  bool IsLoaded(const std::string& name) const { return loaded_.count(name) != 0; }
  // Adds or replaces a collection from JSON text (tests, tools).
  const SpriteCollection* AddCollection(const std::string& name, const std::string& jsonText);
  // Goes up whenever a collection is added or replaced: drawn textures made before are stale.
  uint64_t generation() const { return generation_; }
  // Names searched when a sprite names no collection.
  const std::vector<std::string>& DefaultCollections();

 private:
  std::map<std::string, std::unique_ptr<SpriteCollection>> loaded_;
  std::set<std::string> failed_;
  std::set<std::string> reportedMissing_;
  std::vector<std::string> defaults_;
  bool defaultsLoaded_ = false;
  uint64_t generation_ = 0;
};

}  // namespace engine
