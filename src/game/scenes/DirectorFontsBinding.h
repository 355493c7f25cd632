#pragma once
// Gives the kit the director's text fonts and materials, read from the shipped font and
// material assets by their names, until the game's director holds them itself.
namespace game {

class DirectorFontsBinding {
 public:
  // Binds for the current App; a font or material the assets lack stays empty (logged).
  static void Bind();
};

}  // namespace game
