#include "src/foundation/pool/PoolManager.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/Templates.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/Pool.h"

namespace SvcModule::TLPool {
namespace {

using Debugger = SvcPlatform::Diagnostics::Debugger;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string OwnName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Usable(const engine::Ref<Recycler>& r) { return r && !r->isDestroying() && !r->gameObject()->isDestroying(); }

}  // namespace

void PoolManager::Init() {
  for (const std::string& entry : Pool::Instance().templates) {
    if (entry.empty()) continue;
    if (!engine::Templates::Exists(entry)) {
      Debugger::Assert(false, entry + " is not located");
      continue;
    }
    CheckTemplate(Template{entry, OwnName(entry)});
  }
  engine::StartRoutine(this, CoRecycle());
}

bool PoolManager::CheckTemplate(const Template& tmpl) {
  // The template must carry a Recycler: look at one instance made out of sight.
  engine::Object* holder = engine::Object::Create("TLPool template check");
  holder->SetActive(false);
  engine::Object* probe = engine::Templates::Instantiate(tmpl.path, holder);
  const bool hasRecycler = probe && probe->GetComponent<Recycler>() != nullptr;
  engine::Object::DestroyImmediate(holder);
  Debugger::Assert(hasRecycler, tmpl.name + " has not 'TLRecycler'");
  if (!hasRecycler) return false;
  const std::string key = Lower(tmpl.name);
  if (poolIndex.count(key)) {
    Debugger::LogWarning("PoolManager.CheckTemplate: " + tmpl.path + " has the same name as a registered template; kept the first");
    return false;
  }
  poolIndex[key] = poolInfos.size();
  poolInfos.push_back(PoolInfo{tmpl, {}});
  return true;
}

void PoolManager::CheckTemplate(const std::string& itemName) {
  if (Contains(itemName)) return;
  const std::string& folder = Pool::Instance().templatePath;
  const std::string path = folder.empty() ? itemName : folder + "/" + itemName;
  const bool found = engine::Templates::Exists(path);
  Debugger::Assert(found, path + " is not located");
  if (!found) return;
  CheckTemplate(Template{path, OwnName(path)});
}

bool PoolManager::Contains(const std::string& itemName) const { return poolIndex.count(Lower(itemName)) != 0; }

PoolManager::PoolInfo* PoolManager::GetPool(const std::string& itemName) {
  auto it = poolIndex.find(Lower(itemName));
  return it == poolIndex.end() ? nullptr : &poolInfos[it->second];
}

Recycler* PoolManager::PoolInfo::GetObject() {
  for (auto& r : pooledObjects)
    if (Usable(r) && r->IsPrepared()) return r.get();
  engine::Object* made = engine::Templates::Instantiate(template_.path, nullptr);
  Recycler* r = made ? made->GetComponent<Recycler>() : nullptr;
  if (!r) {
    Debugger::LogError("PoolManager: " + template_.path + " made an object without a Recycler");
    if (made) engine::Object::DestroyImmediate(made);
    return nullptr;
  }
  pooledObjects.emplace_back(r);
  return r;
}

void PoolManager::WarmUpItem(const std::string& itemName, int count) {
  CheckTemplate(itemName);
  const bool found = Contains(itemName);
  Debugger::Assert(found, "Can't find item - " + itemName);
  if (!found) return;
  PoolInfo* pool = GetPool(itemName);
  const int n = static_cast<int>(pool->pooledObjects.size());
  if (n >= count) return;
  for (int i = 0; i < count - n; ++i) {
    engine::Object* made = engine::Templates::Instantiate(pool->template_.path, gameObject());
    Recycler* r = made ? made->GetComponent<Recycler>() : nullptr;
    if (!r) {
      Debugger::LogError("PoolManager: " + pool->template_.path + " made an object without a Recycler");
      if (made) engine::Object::DestroyImmediate(made);
      return;
    }
    made->SetName(itemName + "_" + std::to_string(i));
    r->Release();
    pool->pooledObjects.emplace_back(r);
  }
}

engine::Object* PoolManager::GetItem(const std::string& itemName, engine::Object* parent) {
  CheckTemplate(itemName);
  const bool found = Contains(itemName);
  Debugger::Assert(found, "Can't find item - " + itemName);
  if (!found) return nullptr;
  Recycler* r = GetPool(itemName)->GetObject();
  if (!r) return nullptr;
  if (parent) r->gameObject()->SetParent(parent, true);
  r->Reset();
  r->State = RECYCLE_STATE::OCCUPIED;
  return r->gameObject();
}

std::vector<Recycler*> PoolManager::GetTargets(const std::optional<std::string>& itemName) {
  std::vector<Recycler*> out;
  auto add = [&](const PoolInfo& p) {
    for (const auto& r : p.pooledObjects)
      if (r) out.push_back(r.get());
  };
  if (!itemName) {
    for (const auto& p : poolInfos) add(p);
  } else if (PoolInfo* p = GetPool(*itemName)) {
    add(*p);
  }
  return out;
}

std::vector<engine::Object*> PoolManager::GetUsingItems(const std::optional<std::string>& itemName) {
  std::vector<engine::Object*> out;
  for (Recycler* r : GetTargets(itemName))
    if (!r->IsPrepared()) out.push_back(r->gameObject());
  return out;
}

void PoolManager::Abandon(Recycler* recycler) {
  recycler->State = RECYCLE_STATE::ABANDONED;
  prepareQueue.emplace_back(recycler);
  recycler->Release();
}

void PoolManager::AbandonImmediate(Recycler* recycler) {
  recycler->State = RECYCLE_STATE::ABANDONED;
  recycler->gameObject()->SetParent(gameObject(), true);
  recycler->Release();
  recycler->State = RECYCLE_STATE::PREPARED;
}

void PoolManager::Recycle() {
  std::deque<engine::Ref<Recycler>> queue;
  queue.swap(prepareQueue);
  for (auto& r : queue) {
    // Cleared pools leave dead entries; an object handed out again since it was queued
    // (after an AbandonImmediate) is in use and must stay where it is.
    if (!Usable(r) || r->State != RECYCLE_STATE::ABANDONED) continue;
    r->State = RECYCLE_STATE::PREPARED;
    r->gameObject()->SetParent(gameObject(), true);
  }
}

engine::Routine PoolManager::CoRecycle() {
  co_await engine::NextFrame();
  for (;;) {
    Recycle();
    co_await engine::NextFrame();
  }
}

void PoolManager::ClearPool() {
  for (auto& pool : poolInfos) {
    for (auto& r : pool.pooledObjects) {
      if (!r) {
        Debugger::LogError("Object is already destroyed: " + pool.template_.name);
        continue;
      }
      engine::Object::Destroy(r->gameObject());
    }
    pool.pooledObjects.clear();
  }
}

void PoolManager::Clear() {
  ClearPool();
  poolInfos.clear();
  poolIndex.clear();
  // The engine keeps no unused assets to unload.
}

}  // namespace SvcModule::TLPool
