#include "engine/render/SpriteLibrary.h"

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Current() { return App::Current().Service<SpriteLibrary>(); }

const SpriteCollection* SpriteLibrary::AddCollection(const std::string& name, const std::string& jsonText) {
  auto parsed = SpriteCollection::Parse(name, jsonText);
  if (!parsed) {
    failed_.insert(name);
    return nullptr;
  }
  failed_.erase(name);
  ++generation_;
  auto& slot = loaded_[name];
  slot = std::make_unique<SpriteCollection>(std::move(*parsed));
  return slot.get();
}

const SpriteCollection* SpriteLibrary::Collection(const std::string& name) {
  auto it = loaded_.find(name);
  if (it != loaded_.end()) return it->second.get();
  if (failed_.count(name)) return nullptr;
  // Collection names are plain words; anything path-like is refused outright.
  bool plain = !name.empty() && name.find_first_of("/\\.") == std::string::npos;
  auto text = plain ? Resources::TryLoadText("sprites/" + name + ".json") : std::nullopt;
  if (!text) {
    Console::LogError("SpriteLibrary: sprite collection not found: " + name);
    failed_.insert(name);
    return nullptr;
  }
  return AddCollection(name, *text);
}

const std::vector<std::string>& SpriteLibrary::DefaultCollections() {
  if (defaultsLoaded_) return defaults_;
  defaultsLoaded_ = true;
  auto text = Resources::TryLoadText("sprites/collections.json");
  if (!text) return defaults_;
  auto list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array()) {
    Console::LogError("SpriteLibrary: sprites/collections.json is not a list of names");
    return defaults_;
  }
  for (auto& n : list)
    if (n.is_string()) defaults_.push_back(n.get<std::string>());
  return defaults_;
}

SpriteLibrary::Found SpriteLibrary::Find(const std::string& collection, const std::string& sprite) {
  if (!collection.empty()) {
    if (const SpriteCollection* c = Collection(collection))
      if (const SpriteDef* d = c->Find(sprite)) return {c, d};
  } else {
    for (auto& name : DefaultCollections())
      if (const SpriteCollection* c = Collection(name))
        if (const SpriteDef* d = c->Find(sprite)) return {c, d};
  }
  std::string key = collection + "/" + sprite;
  if (reportedMissing_.insert(key).second)
    Console::LogError("Sprite not found: \"" + sprite + "\" in collection \"" +
                      (collection.empty() ? std::string("(default)") : collection) + "\"");
  return {};
}

}  // namespace engine
