#pragma once
// One pool per template, keyed by the template's own name in lower case, and the queue
// of objects given back that become reusable at the next recycle step (once a frame).
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/foundation/pool/Recycler.h"

namespace SvcModule::TLPool {

class PoolManager : public foundation::SingletonBehaviour<PoolManager> {
 public:
  // A template: the name it is registered under with the engine's templates, and its
  // own name (the last part of that path).
  struct Template {
    std::string path;
    std::string name;
  };

  struct PoolInfo {
    Template template_;
    std::vector<engine::Ref<Recycler>> pooledObjects;  // creation order; only grows until cleared
    // Picks the first prepared instance, or makes a new one at the scene root.
    Recycler* GetObject();
  };

  void Init() override;

  // Registers a template found at `path`; false when it has no Recycler or is missing.
  bool CheckTemplate(const Template& tmpl);
  // Loads and registers `itemName` (under the settings' templatePath) unless registered.
  void CheckTemplate(const std::string& itemName);
  bool Contains(const std::string& itemName) const;
  PoolInfo* GetPool(const std::string& itemName);
  void WarmUpItem(const std::string& itemName, int count);
  engine::Object* GetItem(const std::string& itemName, engine::Object* parent = nullptr);
  std::vector<engine::Object*> GetUsingItems(const std::optional<std::string>& itemName);
  std::vector<Recycler*> GetTargets(const std::optional<std::string>& itemName);
  void Abandon(Recycler* recycler);
  void AbandonImmediate(Recycler* recycler);
  void Clear();
  void ClearPool();

  size_t PoolCount() const { return poolInfos.size(); }

 private:
  engine::Routine CoRecycle();
  void Recycle();

  // The pools in registration order, and their keys.
  // A deque: taking an item can make a template whose components take items of pools not
  // made yet, and a new pool must not move the one whose item is being made.
  std::deque<PoolInfo> poolInfos;
  std::unordered_map<std::string, size_t> poolIndex;
  std::deque<engine::Ref<Recycler>> prepareQueue;
};

}  // namespace SvcModule::TLPool
