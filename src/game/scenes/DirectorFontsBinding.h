#pragma once
// The director's text fonts and materials, read from the shipped font and material
// assets by their names. The director holds them; a screen built without a director
// binds them for the kit here.
#include "src/scene/DirectorFonts.h"

namespace game {

class DirectorFontsBinding {
 public:
  // A font or material the assets lack stays empty (logged).
  static scene::DirectorFonts Load();
  // Binds a loaded set for the current App.
  static void Bind();
};

}  // namespace game
