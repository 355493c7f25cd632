#pragma once
// The popups of the play screens, built under the director's popups root, and the
// tutorial overlay pointed at the play scene's item buttons and mission panel.
#include "engine/core/Object.h"

namespace game {

class PlaySceneHandler;

class PlayPopups {
 public:
  // Every popup of the play screens under `popups` (the "PopupWnd" root), each hidden;
  // and the object that keeps the offer flags.
  static void Build(engine::Object* popups);
  // Points the tutorial overlay at `play`'s item bar and missions.
  static void Connect(PlaySceneHandler* play);
};

}  // namespace game
