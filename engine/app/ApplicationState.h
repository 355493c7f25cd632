#pragma once
// Per-App state behind the Application and Screen facades.
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/App.h"

namespace engine {

class ApplicationState final : public AppService {
 public:
  explicit ApplicationState(App& app);

  RuntimePlatform platform;
  SystemLanguage language;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;
  std::string graphicsDeviceName;
  std::optional<std::string> operatingSystem, deviceModel;  // set by tests; else the host's
  int systemMemorySize = 4096;  // megabytes; the desktop reports a comfortable phone
  std::vector<std::string> openedURLs;
  std::string copyBuffer;  // the system clipboard's text
  std::string absoluteURL;
  std::optional<Rect> safeArea;
  std::optional<ScreenOrientation> orientation;
  std::optional<WindowResolution> requestedWindow;
  int windowRequests = 0;  // grows with each request, so the window sees a repeated one too
  bool autoPortrait = true, autoPortraitUpsideDown = false, autoLandscapeLeft = false, autoLandscapeRight = false;

  // The current App's state, or nullptr with no App.
  static ApplicationState* Current();
};

}  // namespace engine
