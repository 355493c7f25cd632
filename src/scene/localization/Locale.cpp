#include "src/scene/localization/Locale.h"

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "src/scene/localization/CsvStringTable.h"

namespace scene {

namespace {

struct OldLocaleState final : engine::AppService {
  explicit OldLocaleState(engine::App&) {}
  bool used = false;
  LocaleType current = LocaleType::MAX_LOCALE;
  std::map<std::string, std::string> stringTable;
};

OldLocaleState& State() {
  auto& st = engine::App::Current().Service<OldLocaleState>();
  if (!st.used) {
    st.used = true;
    Locale::LoadStringTable("platformCommonText");
    Locale::LoadStringTable("StringTable");
  }
  return st;
}

const char* Name(LocaleType t) {
  switch (t) {
    case LocaleType::SE: return "SE";
    case LocaleType::DK: return "DK";
    case LocaleType::NO: return "NO";
    case LocaleType::DE: return "DE";
    default: return "EN";
  }
}

}  // namespace

LocaleType Locale::current() {
  auto& st = engine::App::Current().Service<OldLocaleState>();
  if (st.current == LocaleType::MAX_LOCALE) {
    switch (engine::Application::systemLanguage()) {
      case engine::SystemLanguage::Danish: st.current = LocaleType::DK; break;
      case engine::SystemLanguage::German: st.current = LocaleType::DE; break;
      case engine::SystemLanguage::Norwegian: st.current = LocaleType::NO; break;
      case engine::SystemLanguage::Swedish: st.current = LocaleType::SE; break;
      default: st.current = LocaleType::EN; break;
    }
  }
  return st.current;
}

std::string Locale::name() { return Name(current()); }

std::string Locale::GetString(const std::string& key) {
  const auto& table = State().stringTable;
  auto it = table.find(key);
  return it == table.end() ? key : it->second;
}

bool Locale::LoadStringTable(const std::string& resName) {
  auto& st = engine::App::Current().Service<OldLocaleState>();
  return CsvStringTable::Load(resName, name(), st.stringTable);
}

}  // namespace scene
