#include "engine/prefs/ProtectedPrefs.h"

namespace engine {
namespace {
ProtectedPrefsService& Svc() { return App::Current().Service<ProtectedPrefsService>(); }
}  // namespace

std::string ProtectedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& values = Svc().values();
  auto it = values.find(key);
  const std::string* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : defaultValue;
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

bool ProtectedPrefs::Save() { return Svc().Commit("ProtectedPrefs.Save"); }

}  // namespace engine
