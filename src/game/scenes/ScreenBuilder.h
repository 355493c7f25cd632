#pragma once
// The parts every screen of the scene director is built from: the director's three roots
// with what lives beside them for the whole run, a screen member with its camera and
// curtain, the screens' outlined labels, and the play scene with its board and controls.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"

namespace game {

class PlaySceneHandler;

class ScreenBuilder {
 public:
  // Behind every screen.
  static constexpr engine::Color kBackground{0.42f, 0.33f, 0.62f, 1};
  // World z of the popups' root: nearer than anything a screen draws.
  static constexpr float kPopupsDepth = -100;

  // The scene director's three roots and what lives beside them for the whole run (the
  // pools, the fader of scene changes); returns the scenes' root.
  static engine::Object* BuildRoots();
  // A screen under the scenes' root, with its camera and the curtain that swallows taps
  // while a change runs.
  static engine::Object* BuildMember(const std::string& name, engine::Object* scenes);
  // The member "PlayScene" under the scenes' root: its camera, curtain, board and controls.
  static PlaySceneHandler* BuildPlayMember(engine::Object* scenes);
  // The play scene alone on the director's roots, with the play popups and the
  // director's fonts, for a run that has no title or map; nothing enters it yet.
  static PlaySceneHandler* BuildPlayScene();

  // The screens' outlined label look, and a label in it (a root object without a parent).
  static std::shared_ptr<engine::Material> LabelLook();
  static engine::TextMesh* Label(const std::string& name, engine::Vec3 at, float size,
                                 const std::shared_ptr<engine::Material>& look, engine::Object* parent = nullptr);
};

}  // namespace game
