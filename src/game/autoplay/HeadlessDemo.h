#pragma once
// The game playing level 1 by itself where there is no display to play in, along the
// program's own way from the loading scene: when the game opens on a first run's terms
// window, the player accepts the terms; its title screen is pictured and its play button
// tapped (a popup over it, such as the update suggestion, answered first),
// which on a first run opens level 1 in the play scene; then the
// scripted player taps through the screen, and three moments of the level are left as
// pictures in a folder (its start, a turn in the middle of its fall, its end) together
// with one contact sheet of them all. Then the program quits.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/game/autoplay/AutoPlayer.h"
#include "src/game/scenes/PlaySceneHandler.h"

namespace game {

class HeadlessDemo : public engine::Component {
 public:
  // Makes the demo's object; it waits for the play scene to be shown.
  static HeadlessDemo* Start(const std::string& folder);

  std::string folder;
  int turnPictureTap = 3;       // the turn pictured is the one this tap starts
  int turnPictureFrames = 12;   // frames into that turn: the blast and the fall
  double endPictureDelay = 1.0; // seconds after the level's end, its banner shown
  double giveUpAfter = 600;     // game seconds; a level that never ends still gets pictures

  void Update() override;

  // The pictures' file names in the folder.
  static constexpr const char* kTitle = "play-title.png";
  static constexpr const char* kStart = "play-start.png";
  static constexpr const char* kTurn = "play-turn.png";
  static constexpr const char* kEnd = "play-end.png";
  static constexpr const char* kSheet = "play-sheet.png";

 private:
  enum class Step { FindScene, Opening, Playing, Ending, Done };
  // Taps through a terms window that is open; false when none is.
  bool TapThroughConsent();
  bool Picture(const char* name);
  // While the title screen is current: its popups answered, its picture once, then a tap
  // on its play button.
  void PassTitle();
  void Finish(bool ended);

  Step step_ = Step::FindScene;
  engine::Ref<PlaySceneHandler> play_;
  engine::Ref<AutoPlayer> player_;
  double since_ = 0;
  int turnFrame_ = -1;
  bool turnTaken_ = false;
  int pictures_ = 0;
  bool titleTaken_ = false;
  int titleFrames_ = 0;  // frames the title has been current and still
  int consentWait_ = 0;
};

}  // namespace game
