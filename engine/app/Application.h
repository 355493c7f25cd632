#pragma once
// Facts about the running application, read from the current App's configuration.
// Tests and back ends may change the ones a device would change (reachability) or
// that a test needs to vary (platform, language).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform {
  LinuxPlayer,
  WindowsPlayer,
  OSXPlayer,
  Android,
  IPhonePlayer,
  LinuxEditor,
  WindowsEditor,
  OSXEditor,
};

// The device's language. The numbers are stored (a chosen language is kept by number),
// so they never change; Unknown is also what a name that does not read gives.
enum class SystemLanguage : int32_t {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
  Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
  Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
  Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
  Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
  Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Hindi = 42,
  Unknown = 43,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* RuntimePlatformName(RuntimePlatform p);
const char* SystemLanguageName(SystemLanguage l);
// The language of that name exactly as above ("English", "Korean"); Unknown otherwise.
SystemLanguage SystemLanguageFromName(const std::string& name);
// The language of a POSIX locale ("ko_KR.UTF-8" is Korean, "zh_TW" ChineseTraditional);
// "C", "POSIX" or none is English, a language not in the list Unknown.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);
// The desktop's locale for messages: LC_ALL, else LC_MESSAGES, else LANG; empty when none.
std::string DesktopLocale();

class Application {
 public:
  static std::string identifier();
  static std::string version();
  static std::string productName();
  static std::string companyName();
  static RuntimePlatform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  static SystemLanguage systemLanguage();
  static NetworkReachability internetReachability();
  // The App's writable data folder (AppConfig::dataPath); empty when it has none.
  static std::string persistentDataPath();

  // Records the request and logs it (without its query, which may carry tokens).
  // Nothing is run: opening a browser is the platform back end's business.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> openedURLs();
  // The system clipboard's text.
  static std::string systemCopyBuffer();
  static void SetSystemCopyBuffer(const std::string& text);
  static void Quit();

  // The link the app was launched with ("" for an ordinary start). A desktop link
  // handler passes it on the command line; tests set it.
  static std::string absoluteURL();
  static void SetAbsoluteURL(const std::string& url);

  static int targetFrameRate();  // -1: the back end's default
  static void SetTargetFrameRate(int fps);

  static void SetInternetReachability(NetworkReachability r);
  static void SetPlatform(RuntimePlatform p);
  static void SetSystemLanguage(SystemLanguage l);
};

}  // namespace engine
