#pragma once
// The object templates of the board's effects: "widgets/<Name>" for every effect the
// widget factory makes, and "pool/BombCrashPool", "pool/CubeCrashPool" and
// "pool/TrapPool" for the pooled ones (the pouch, mirror and dust templates come with the
// board's views). Registered once at start-up (and by tests); registering again replaces
// them with the same builders.

namespace board {

class EffectTemplates {
 public:
  // The sprite collection the effects' pictures come from.
  static constexpr const char* kCollection = "effects";

  static void Register();
  // Has Register run before the first scene loads; the id is for LoadPhases::Unregister.
  static int RegisterStartup();
};

}  // namespace board
