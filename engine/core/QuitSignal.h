#pragma once
// SIGTERM as an orderly quit. The handler only sets a flag (all a signal handler may
// safely do); the App turns the flag into its quit events the next time the main loop
// asks whether to stop, so every OnApplicationQuit (and the settings save behind it)
// runs on the main thread as for the window's close button.
namespace engine {

class QuitSignal {
 public:
  // Installs the handler for SIGTERM (the program calls it once at start).
  static void Install();
  // True once, after a SIGTERM arrived; clears the flag.
  static bool Take();
  // What the handler does; tests raise it without a signal.
  static void Raise();
};

}  // namespace engine
