// ninefold: the game's entry point. Parses the command line and runs the main loop.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Console.h"

int main(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--headless")) headless = true;
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
  }
  engine::AppConfig config;
  config.headless = headless;
  config.assetsRoot = NINEFOLD_ASSETS_DIR;
  engine::App app(config);
  int limit = frames > 0 ? frames : (headless ? 180 : 1);
  for (int i = 0; i < limit && !app.quitRequested(); ++i) app.Step(1.0 / 60.0);
  (void)screenshot;
  return 0;
}
