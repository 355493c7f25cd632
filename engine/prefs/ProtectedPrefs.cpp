#include "engine/prefs/ProtectedPrefs.h"

#include "engine/core/Console.h"

namespace engine {

ProtectedPrefsService::ProtectedPrefsService(App&) : store_(std::make_shared<MemoryProtectedStore>()) {}

void ProtectedPrefsService::SetStore(std::shared_ptr<ProtectedStore> store) {
  store_ = store ? std::move(store) : std::make_shared<MemoryProtectedStore>();
  values_ = store_->Load();
  dirty = false;
}

namespace {
ProtectedPrefsService& Svc() { return App::Current().Service<ProtectedPrefsService>(); }
}  // namespace

std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& values = Svc().values();
  auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void ProtectedPrefs::SetString(const std::string& key, const std::string& value) {
  Svc().values()[key] = value;
  Svc().dirty = true;
}

bool ProtectedPrefs::HasKey(const std::string& key) { return Svc().values().count(key) != 0; }

void ProtectedPrefs::DeleteKey(const std::string& key) {
  if (Svc().values().erase(key)) Svc().dirty = true;
}

void ProtectedPrefs::DeleteAll() {
  Svc().values().clear();
  Svc().dirty = true;
}

bool ProtectedPrefs::Save() {
  auto& svc = Svc();
  if (!svc.store()->Commit(svc.values())) {
    // The values themselves never reach a log line.
    Console::LogError("ProtectedPrefs.Save: the protected store refused the save; the previous save is kept");
    return false;
  }
  svc.dirty = false;
  return true;
}

}  // namespace engine
