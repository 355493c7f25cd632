#include "engine/app/Application.h"

#include "engine/app/ApplicationState.h"

#include <cstdlib>
#include <utility>
#include "engine/core/Console.h"

namespace engine {

namespace {
struct PlatformName {
  RuntimePlatform p;
  const char* name;
};
constexpr PlatformName kPlatforms[] = {
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},     {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},         {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},   {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"}, {RuntimePlatform::OSXEditor, "OSXEditor"},
};
struct LanguageName {
  SystemLanguage l;
  const char* name;
};
constexpr LanguageName kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Unknown, "Unknown"},
};

RuntimePlatform ParsePlatform(const std::string& s) {
  for (auto& e : kPlatforms)
    if (s == e.name) return e.p;
  Console::LogWarning("Application: unknown platform '" + s + "' in the configuration; using LinuxPlayer");
  return RuntimePlatform::LinuxPlayer;
}

// What a caller sees with no App alive: a desktop player with nothing configured.
ApplicationState* St() { return ApplicationState::Current(); }

// Drops the query and fragment: they may carry tokens, which must not reach logs.
std::string WithoutQuery(const std::string& url) {
  auto cut = url.find_first_of("?#");
  return cut == std::string::npos ? url : url.substr(0, cut) + "?…";
}
}  // namespace

const char* RuntimePlatformName(RuntimePlatform p) {
  for (auto& e : kPlatforms)
    if (e.p == p) return e.name;
  return "?";
}

const char* SystemLanguageName(SystemLanguage l) {
  for (auto& e : kLanguages)
    if (e.l == l) return e.name;
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
  if (code == "zh") {
    const bool traditional = locale.find("_TW") != std::string::npos || locale.find("_HK") != std::string::npos ||
                             locale.find("_MO") != std::string::npos || locale.find("Hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static const std::pair<const char*, SystemLanguage> kCodes[] = {
      {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
      {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},  {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},
      {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},
      {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian},
      {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},
      {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
  };
  for (const auto& [c, language] : kCodes)
    if (code == c) return language;
  return SystemLanguage::Unknown;
}

std::string DesktopLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

SystemLanguage SystemLanguageFromName(const std::string& name) {
  for (auto& e : kLanguages)
    if (name == e.name) return e.l;
  return SystemLanguage::Unknown;
}

ApplicationState::ApplicationState(App& app)
    : platform(ParsePlatform(app.config().platform)), language(SystemLanguageFromName(app.config().systemLanguage)) {}

ApplicationState* ApplicationState::Current() {
  App* app = App::TryCurrent();
  return app ? &app->Service<ApplicationState>() : nullptr;
}

std::string Application::identifier() {
  App* a = App::TryCurrent();
  return a ? a->config().identifier : std::string();
}
std::string Application::version() {
  App* a = App::TryCurrent();
  return a ? a->config().version : std::string();
}
std::string Application::productName() {
  App* a = App::TryCurrent();
  return a ? a->config().productName : std::string();
}
std::string Application::companyName() {
  App* a = App::TryCurrent();
  return a ? a->config().companyName : std::string();
}
std::string Application::persistentDataPath() {
  App* a = App::TryCurrent();
  return a ? a->config().dataPath : std::string();
}

RuntimePlatform Application::platform() {
  auto* s = St();
  return s ? s->platform : RuntimePlatform::LinuxPlayer;
}
bool Application::isEditor() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
  auto* s = St();
  return s ? s->language : SystemLanguage::Unknown;
}
NetworkReachability Application::internetReachability() {
  auto* s = St();
  return s ? s->reachability : NetworkReachability::NotReachable;
}

void Application::OpenURL(const std::string& url) {
  auto* s = St();
  if (url.empty()) {
    Console::LogError("Application.OpenURL: empty URL ignored");
    return;
  }
  if (!s) return;
  s->openedURLs.push_back(url);
  Console::Log("Application.OpenURL: " + WithoutQuery(url));
}

std::vector<std::string> Application::openedURLs() {
  auto* s = St();
  return s ? s->openedURLs : std::vector<std::string>{};
}

std::string Application::systemCopyBuffer() {
  auto* s = St();
  return s ? s->copyBuffer : std::string();
}

void Application::SetSystemCopyBuffer(const std::string& text) {
  if (auto* s = St()) s->copyBuffer = text;
}

std::string Application::absoluteURL() {
  auto* s = St();
  return s ? s->absoluteURL : std::string();
}

void Application::SetAbsoluteURL(const std::string& url) {
  if (auto* s = St()) s->absoluteURL = url;
}

void Application::Quit() {
  if (App* a = App::TryCurrent()) a->Quit();
}

int Application::targetFrameRate() {
  auto* s = St();
  return s ? s->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
  if (auto* s = St()) s->targetFrameRate = fps <= 0 ? -1 : fps;
}
void Application::SetInternetReachability(NetworkReachability r) {
  if (auto* s = St()) s->reachability = r;
}
void Application::SetPlatform(RuntimePlatform p) {
  if (auto* s = St()) s->platform = p;
}
void Application::SetSystemLanguage(SystemLanguage l) {
  if (auto* s = St()) s->language = l;
}

}  // namespace engine
