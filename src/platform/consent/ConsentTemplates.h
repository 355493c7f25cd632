#pragma once
// The consent flow's templates: the consent canvas, the Korean, world, EU and
// targeting-ads windows (the Korean and EU ones in a portrait and a landscape layout),
// the tracking object with its two pre-prompts, and the cheat pad's consent page.
namespace platform {

class ConsentTemplates {
 public:
  // Registers every template (once per process; again after a test unregistered them).
  static void Register();
  // Registers them before the first scene; returns the hook's id.
  static int RegisterStartup();
};

}  // namespace platform
