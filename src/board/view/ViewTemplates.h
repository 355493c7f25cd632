#pragma once
// The object templates of the board's views: "widgets/Block", "widgets/Layer" and the
// other cell widgets, and the pooled animations "pool/PouchPool", "pool/MirrorPool" and
// "pool/DustPool". Registered once at start-up (and by tests); registering again replaces
// them with the same builders.
#include <string>

namespace board {

class ViewTemplates {
 public:
  // The sprite collection the board's pictures come from.
  static constexpr const char* kCollection = "board";

  static void Register();
  // Has Register run before the first scene loads; the id is for LoadPhases::Unregister.
  static int RegisterStartup();
};

}  // namespace board
