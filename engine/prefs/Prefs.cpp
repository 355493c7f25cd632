#include "engine/prefs/Prefs.h"

#include "engine/core/Console.h"
#include "engine/prefs/PrefsKeys.h"
#include "engine/prefs/ProtectedPrefs.h"

namespace engine {

void StoredValues::SetStore(std::shared_ptr<PrefsStore> store) {
  store_ = store ? std::move(store) : std::make_shared<MemoryPrefsStore>();
  values_ = store_->Load();
  dirty = false;
}

bool StoredValues::Commit(const char* what) {
  if (!store_->Commit(values_)) {
    // The values themselves never reach a log line.
    Console::LogError(std::string(what) + ": the store refused the save; the previous save is kept");
    return false;
  }
  dirty = false;
  return true;
}

namespace {
PrefsService& Svc() { return App::Current().Service<PrefsService>(); }

template <class T>
const T* Typed(const std::string& key) {
  auto& v = Svc().values();
  auto it = v.find(key);
  if (it == v.end()) return nullptr;
  return std::get_if<T>(&it->second);
}

void Put(const std::string& key, PrefValue value) {
  Svc().values()[key] = std::move(value);
  Svc().dirty = true;
}
}  // namespace

// A key read as another type answers the default, as the engine it stands in for does.
int32_t Prefs::GetInt(const std::string& key, int32_t d) { auto* p = Typed<int32_t>(key); return p ? *p : d; }
float Prefs::GetFloat(const std::string& key, float d) { auto* p = Typed<float>(key); return p ? *p : d; }
std::string Prefs::GetString(const std::string& key, const std::string& d) {
  auto* p = Typed<std::string>(key);
  return p ? *p : d;
}
void Prefs::SetInt(const std::string& key, int32_t value) { Put(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
bool Prefs::HasKey(const std::string& key) { return Svc().values().count(key) != 0; }
std::vector<std::string> PrefsKeysWithPrefix(const std::string& prefix) {
  std::vector<std::string> out;
  const auto& v = Svc().values();
  for (auto it = v.lower_bound(prefix); it != v.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(it->first);
  return out;
}
void Prefs::DeleteKey(const std::string& key) {
  if (Svc().values().erase(key)) Svc().dirty = true;
}
// Erasing the stored settings erases the protected ones with them: nothing of an
// earlier account may outlive the erase.
void Prefs::DeleteAll() {
  Svc().values().clear();
  Svc().dirty = true;
  ProtectedPrefs::DeleteAll();
}

bool Prefs::Save() {
  bool ok = Svc().Commit("Prefs.Save");
  auto* protectedValues = App::Current().FindService<ProtectedPrefsService>();
  if (protectedValues && protectedValues->dirty && !ProtectedPrefs::Save()) ok = false;
  return ok;
}

}  // namespace engine
