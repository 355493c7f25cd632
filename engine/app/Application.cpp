#include "engine/app/Application.h"

#include "engine/app/ApplicationState.h"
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
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Arabic, "Arabic"},
};

RuntimePlatform ParsePlatform(const std::string& s) {
  for (auto& e : kPlatforms)
    if (s == e.name) return e.p;
  Console::LogWarning("Application: unknown platform '" + s + "' in the configuration; using LinuxPlayer");
  return RuntimePlatform::LinuxPlayer;
}

SystemLanguage ParseLanguage(const std::string& s) {
  for (auto& e : kLanguages)
    if (s == e.name) return e.l;
  return SystemLanguage::Unknown;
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

ApplicationState::ApplicationState(App& app)
    : platform(ParsePlatform(app.config().platform)), language(ParseLanguage(app.config().systemLanguage)) {}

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
