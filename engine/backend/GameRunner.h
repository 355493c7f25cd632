#pragma once
// The program's main loop: a window with SDL (pointer, touch and keys into the App's
// input, minimise as pause, close as quit, vsync and a frame cap), or a headless run of
// N frames that can end with a screenshot.
#include <string>

namespace engine {

class App;

struct RunOptions {
  bool headless = false;
  int frames = 0;            // > 0: stop after this many frames; 0: until quit (a window)
  std::string screenshot;    // PNG written after the last frame, when set
  int fpsCap = 60;
  bool vsync = true;
  std::string title = "ninefold";
  int windowHeight = 800;    // initial window height; the width follows the screen's aspect
  bool help = false;         // --help: print RunUsage() and run nothing
  // --demo FOLDER: the game plays by itself, headless, leaves its pictures here and
  // quits; the run lasts until then (or --frames, or ten minutes of game time).
  std::string demo;
  // A bare argument holding "://": the link the app was opened with, as a desktop link
  // handler passes it ("Exec=ninefold %u").
  std::string launchLink;
};

// Reads --headless, --frames N, --screenshot FILE, --fps N, --no-vsync, --demo FOLDER (which
// runs headless), --help and one launch link. False with `error` set on an unknown option,
// a bad number or a second link.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);
// The options ParseRunOptions reads, as a usage line.
const char* RunUsage();

// Runs the App; the process exit code: 0; 1 when the window or the screenshot failed;
// 2 when a window was asked for where there is no display.
int RunGame(App& app, const RunOptions& options);

// Empty when `folder` is a folder whose entries can be read; otherwise one line saying
// what is wrong with it, naming it.
std::string CheckAssetsFolder(const std::string& folder);

}  // namespace engine
