#pragma once
// Fonts by name through SDL_ttf. A name maps to a list of font files, tried in order
// for each line: the first that has every glyph of the line draws it, so Latin text
// stays in DejaVu and Japanese or Korean falls through to Noto CJK. The map comes from
// fonts/fonts.json in the assets, with a built-in one when that is missing.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/render/TextMesh.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Replaces the name map: {"Sans": ["/path/a.ttf", "/path/b.ttc"], ...}. Bad entries
  // are logged and skipped.
  void LoadMap(const std::string& jsonText);
  bool Knows(const std::string& name) const { return files_.count(name) != 0; }

  // White glyphs on transparent, lines laid out and aligned; `wrapPx` > 0 wraps at
  // that width; `bold` draws the faces emboldened. Empty image for empty text; an
  // unknown font name falls back to "Sans" (logged once); a glyph no font has is drawn
  // as the font's box and logged once.
  Image Render(const std::string& font, int pixelSize, const std::string& utf8, int wrapPx,
               TextAlignment alignment, float lineSpacing = 1, bool bold = false);
  // True when one of the font's files has a glyph for `c` (the ones Render falls through to).
  bool HasGlyph(const std::string& font, char32_t c);

 private:
  TTF_Font* Open(const std::string& path, int pixelSize);
  const std::vector<std::string>& FilesFor(const std::string& name);
  TTF_Font* FontForLine(const std::vector<std::string>& files, int pixelSize, const std::u32string& line);

  bool ready_ = false;
  int style_ = 0;  // the face of the text being laid out
  std::map<std::string, std::vector<std::string>> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::set<std::string> failedFiles_;
  std::set<std::string> reported_;
};

// UTF-8 to code points; malformed bytes become U+FFFD instead of reaching the renderer.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

}  // namespace engine
