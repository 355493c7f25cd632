#pragma once
// Facts about the running application, read from the current App's configuration.
// Tests and back ends may change the ones a device would change (reachability) or
// that a test needs to vary (platform, language).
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

enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  Korean,
  ChineseSimplified,
  ChineseTraditional,
  German,
  French,
  Spanish,
  Italian,
  Portuguese,
  Russian,
  Thai,
  Vietnamese,
  Indonesian,
  Turkish,
  Arabic,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* RuntimePlatformName(RuntimePlatform p);
const char* SystemLanguageName(SystemLanguage l);

class Application {
 public:
  static std::string identifier();
  static std::string version();
  static std::string productName();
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
