#include "src/foundation/pool/Pool.h"

#include <memory>

#include "engine/core/App.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/pool/PoolManager.h"

namespace SvcModule::TLPool {
namespace {

using Debugger = SvcPlatform::Diagnostics::Debugger;

std::unique_ptr<Pool>& Held() {
  static std::unique_ptr<Pool> held;
  return held;
}

// The settings as authored; anything of the wrong shape is reported and left out.
std::unique_ptr<Pool> LoadSettings() {
  auto pool = std::make_unique<Pool>();
  if (!engine::App::TryCurrent()) return pool;
  auto json = engine::Resources::LoadSettings("TLPoolSetting");
  if (!json) return pool;
  if (!json->is_object()) {
    Debugger::LogError("Pool settings TLPoolSetting is not an object; using empty settings");
    return pool;
  }
  if (auto it = json->find("templatePath"); it != json->end()) {
    if (it->is_string())
      pool->templatePath = it->get<std::string>();
    else
      Debugger::LogError("Pool settings TLPoolSetting: templatePath is not a text");
  }
  if (auto it = json->find("templates"); it != json->end() && !it->is_null()) {
    if (!it->is_array()) {
      Debugger::LogError("Pool settings TLPoolSetting: templates is not a list");
    } else {
      for (const auto& entry : *it) {
        if (entry.is_string())
          pool->templates.push_back(entry.get<std::string>());
        else
          Debugger::LogError("Pool settings TLPoolSetting: a template entry is not a text");
      }
    }
  }
  return pool;
}

PoolManager* Manager() { return engine::App::TryCurrent() ? PoolManager::Instance() : nullptr; }

std::string NameOf(engine::Object* go) { return go ? go->name() : std::string("null"); }

// The object's Recycler, asserting that it has one.
Recycler* RecyclerOf(engine::Object* go) {
  Recycler* r = go ? go->GetComponent<Recycler>() : nullptr;
  Debugger::Assert(r != nullptr, NameOf(go) + " is not 'TLRecycler' item");
  return r;
}

}  // namespace

Pool::CLEARFLAG Pool::clearFlag = Pool::CLEARFLAG::NONE;
bool Pool::initialized = false;

Pool& Pool::Instance() {
  if (!Held()) Held() = LoadSettings();
  if (!initialized) initialized = true;
  return *Held();
}

void Pool::Initialize() {
  if (!initialized) initialized = true;
}

void Pool::ResetForTesting() {
  Held().reset();
  clearFlag = CLEARFLAG::NONE;
  initialized = false;
}

bool Pool::Contains(const std::string& itemName) {
  auto* m = Manager();
  return m && m->Contains(itemName);
}

void Pool::WarmUpItem(const std::string& itemName, int count) {
  if (auto* m = Manager()) m->WarmUpItem(itemName, count);
}

engine::Object* Pool::GetItem(const std::string& itemName, engine::Object* parent) {
  auto* m = Manager();
  return m ? m->GetItem(itemName, parent) : nullptr;
}

std::vector<engine::Object*> Pool::GetUsingItems(const std::optional<std::string>& itemName) {
  auto* m = Manager();
  return m ? m->GetUsingItems(itemName) : std::vector<engine::Object*>{};
}

bool Pool::IsOccupied(engine::Object* go) {
  Recycler* r = go ? go->GetComponent<Recycler>() : nullptr;
  if (!r) {
    Debugger::LogError("Pool.IsOccupied: " + NameOf(go) + " has no Recycler");
    return false;
  }
  return r->State == RECYCLE_STATE::OCCUPIED;
}

void Pool::Abandon(engine::Object* go) {
  Recycler* r = RecyclerOf(go);
  if (!r) return;
  if (auto* m = Manager()) m->Abandon(r);
}

void Pool::AbandonImmediate(engine::Object* go) {
  Recycler* r = RecyclerOf(go);
  if (!r) return;
  if (auto* m = Manager()) m->AbandonImmediate(r);
}

void Pool::Clear(bool force) {
  if (clearFlag != CLEARFLAG::DONTCLEAR || force)
    if (auto* m = Manager()) m->Clear();
}

void Pool::ClearPool(bool force) {
  if (clearFlag != CLEARFLAG::DONTCLEAR || force)
    if (auto* m = Manager()) m->ClearPool();
}

}  // namespace SvcModule::TLPool
