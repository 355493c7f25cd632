#include "src/game/scenes/DateTimeCustomExtension.h"

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/settings/SafeConvertUtil.h"

namespace game {
namespace {

using foundation::DateTime;
using Culture = DateTimeCustomExtension::Culture;

struct CultureState final : engine::AppService {
  explicit CultureState(engine::App&) {}
  std::string chosen;
};

const std::vector<Culture>& Cultures() {
  // Each culture's general form and the shorter ones its parser also takes.
  static const std::vector<Culture> all = {
      {"en-US", {"M/d/yyyy h:mm:ss tt", "M/d/yyyy h:mm tt", "M/d/yyyy"}},
      {"en-GB", {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}},
      {"fr-FR", {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}},
      {"es-ES", {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}},
      {"it-IT", {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}},
      {"pt-BR", {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"}},
      {"de-DE", {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}},
      {"ru-RU", {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}},
      {"tr-TR", {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}},
      {"ja-JP", {"yyyy/M/d H:mm:ss", "yyyy/M/d H:mm", "yyyy/M/d"}},
      {"zh-CN", {"yyyy/M/d H:mm:ss", "yyyy/M/d H:mm", "yyyy/M/d"}},
      {"ko-KR", {"yyyy-M-d tt h:mm:ss", "yyyy-M-d tt h:mm", "yyyy-M-d"}, "오전", "오후"},
  };
  return all;
}

const char* CultureOfLanguage(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::English: return "en-US";
    case L::Japanese: return "ja-JP";
    case L::Korean: return "ko-KR";
    case L::ChineseSimplified: return "zh-CN";
    case L::German: return "de-DE";
    case L::French: return "fr-FR";
    case L::Spanish: return "es-ES";
    case L::Italian: return "it-IT";
    case L::Portuguese: return "pt-BR";
    case L::Russian: return "ru-RU";
    case L::Turkish: return "tr-TR";
    default: return "";
  }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<DateTime> ParseIn(const Culture& culture, const std::string& text) {
  // The pattern reader knows "AM" and "PM"; a culture's own words stand in for them.
  const std::string plain = Replaced(Replaced(text, culture.am, "AM"), culture.pm, "PM");
  for (const auto& pattern : culture.patterns) {
    try {
      return SvcPlatform::Core::SafeConvertUtil::StringToDateTime(plain, pattern);
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

}  // namespace

const Culture& DateTimeCustomExtension::Invariant() {
  static const Culture invariant{"", {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy", "M/d/yyyy h:mm:ss tt"}};
  return invariant;
}

const Culture* DateTimeCustomExtension::FindCulture(const std::string& name) {
  for (const auto& c : Cultures())
    if (c.name == name) return &c;
  return nullptr;
}

const Culture& DateTimeCustomExtension::DefaultCulture() {
  auto* app = engine::App::TryCurrent();
  const std::string chosen = app ? app->Service<CultureState>().chosen : std::string();
  const Culture* c = FindCulture(chosen.empty() ? CultureOfLanguage(engine::Application::systemLanguage()) : chosen);
  return c ? *c : Invariant();
}

void DateTimeCustomExtension::SetDefaultCulture(const std::string& name) {
  engine::App::Current().Service<CultureState>().chosen = name;
}

std::string DateTimeCustomExtension::ToStoredText(const DateTime& value) { return value.ToGeneralString(); }

bool DateTimeCustomExtension::TryParseToDateTime(const std::string& text, DateTime& dateOut) {
  auto parsed = DateTime::TryParseInvariant(text);
  if (!parsed) parsed = ParseIn(Invariant(), text);
  dateOut = parsed ? *parsed : DateTime();
  return parsed.has_value();
}

std::optional<std::string> DateTimeCustomExtension::SetDateTimeStringToInvariant(const std::string& text) {
  auto parsed = ParseIn(DefaultCulture(), text);
  if (!parsed) return std::nullopt;
  return ToStoredText(*parsed);
}

DateTime DateTimeCustomExtension::Reparse(const std::string& text, const std::string& key) {
  DateTime date;
  if (TryParseToDateTime(text, date)) return date;
  auto invariant = SetDateTimeStringToInvariant(text);
  if (!invariant) return DateTime();
  if (!key.empty()) engine::Prefs::SetString(key, *invariant);
  TryParseToDateTime(*invariant, date);
  return date;
}

DateTime DateTimeCustomExtension::GetDateTime(const std::string& key, const DateTime& defaultValue) {
  const std::string text = engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key, "") : ToStoredText(defaultValue);
  return Reparse(text, key);
}

void DateTimeCustomExtension::SetDateTime(const std::string& key, const DateTime& value) {
  engine::Prefs::SetString(key, ToStoredText(value));
}

}  // namespace game
