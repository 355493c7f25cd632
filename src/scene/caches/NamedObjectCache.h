#pragma once
// The shape every name-keyed cache shares: objects under their own names, filled from
// settings assets and emptied by them again. A name is held once; an asset that brings
// a name already held keeps the first object and logs the clash with both names, so one
// slip in an asset cannot stop the rest of a start-up load.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace scene {

template <class T>
class NamedObjectCache {
 public:
  // False (and an error naming the asset and the object) when the name is taken.
  bool Add(const std::string& asset, const std::string& name, T value) {
    if (objects_.count(name)) {
      engine::Console::LogError(std::string(kind_) + " cache: '" + name + "' of asset '" + asset +
                                "' is already held; the first one stays");
      return false;
    }
    objects_.emplace(name, std::move(value));
    return true;
  }
  bool Remove(const std::string& name) { return objects_.erase(name) > 0; }
  const T* Find(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, T>& objects() const { return objects_; }

 protected:
  explicit NamedObjectCache(const char* kind) : kind_(kind) {}

 private:
  const char* kind_;
  std::map<std::string, T> objects_;
};

// A cache of shared objects that carry their own `name`, read from assets whose list
// member `Asset::*list` holds them. `notFound` is logged (with the name and "</color>")
// at error level when a look-up misses.
template <class Asset, class T, std::vector<std::shared_ptr<T>> Asset::*list>
class SharedObjectCache : public NamedObjectCache<std::shared_ptr<T>> {
 public:
  using Base = NamedObjectCache<std::shared_ptr<T>>;
  SharedObjectCache(const char* kind, const char* notFound) : Base(kind), notFound_(notFound) {}

  // Filled from the assets in order; absent assets and entries are passed over.
  void AddAll(const std::vector<std::shared_ptr<Asset>>& assets) {
    for (const auto& a : assets)
      if (a) AddAsset(*a);
  }
  void AddAsset(const Asset& asset) {
    for (const auto& object : asset.*list)
      if (object) this->Add(asset.name, object->name, object);
  }
  void RemoveAsset(const Asset& asset) {
    for (const auto& object : asset.*list)
      if (object) this->Remove(object->name);
  }
  std::shared_ptr<T> Get(const std::string& name) const {
    if (const auto* found = this->Find(name)) return *found;
    engine::Console::LogError(notFound_ + name + "</color>");
    return nullptr;
  }

 private:
  std::string notFound_;
};

}  // namespace scene
