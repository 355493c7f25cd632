#include "engine/backend/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/core/Console.h"
#include "engine/render/TextLines.h"

namespace engine {

namespace {
const char* kBuiltInMap = R"({
  "Sans": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"],
  "Sans Bold": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"]
})";

}  // namespace

std::u32string DecodeUtf8(const std::string& s) { return utf8::Decode(s); }

std::string EncodeUtf8(const std::u32string& s) { return utf8::Encode(s); }

FontLibrary::FontLibrary() {
  ready_ = TTF_Init() == 0;
  if (!ready_) Console::LogError(std::string("FontLibrary: SDL_ttf did not start: ") + TTF_GetError());
  LoadMap(kBuiltInMap);
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

void FontLibrary::LoadMap(const std::string& jsonText) {
  auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (!root.is_object()) {
    Console::LogError("FontLibrary: the font map is not a JSON object; keeping the previous one");
    return;
  }
  std::map<std::string, std::vector<std::string>> next;
  for (auto& [name, list] : root.items()) {
    std::vector<std::string> files;
    if (list.is_array())
      for (auto& f : list)
        if (f.is_string()) files.push_back(f.get<std::string>());
    if (files.empty()) Console::LogError("FontLibrary: font \"" + name + "\" lists no files; skipped");
    else next[name] = std::move(files);
  }
  if (!next.empty()) files_ = std::move(next);
}

TTF_Font* FontLibrary::Open(const std::string& path, int px) {
  auto key = std::make_pair(path, px);
  auto it = open_.find(key);
  if (it != open_.end()) {
    // Fonts are shared between looks; the face asked for now is set on the way out.
    if (it->second && TTF_GetFontStyle(it->second) != style_) TTF_SetFontStyle(it->second, style_);
    return it->second;
  }
  TTF_Font* font = nullptr;
  if (ready_ && !failedFiles_.count(path)) {
    font = TTF_OpenFontIndex(path.c_str(), px, 0);
    if (!font) {
      failedFiles_.insert(path);
      Console::LogError("FontLibrary: cannot open font file " + path + ": " + TTF_GetError());
    }
  }
  if (font && style_ != TTF_STYLE_NORMAL) TTF_SetFontStyle(font, style_);
  open_[key] = font;
  return font;
}

const std::vector<std::string>& FontLibrary::FilesFor(const std::string& name) {
  auto it = files_.find(name);
  if (it != files_.end()) return it->second;
  if (reported_.insert("font:" + name).second)
    Console::LogError("FontLibrary: no font named \"" + name + "\"; using Sans");
  it = files_.find("Sans");
  if (it != files_.end()) return it->second;
  return files_.begin()->second;
}

TTF_Font* FontLibrary::FontForLine(const std::vector<std::string>& files, int px, const std::u32string& line) {
  TTF_Font* first = nullptr;
  for (auto& path : files) {
    TTF_Font* f = Open(path, px);
    if (!f) continue;
    if (!first) first = f;
    bool all = true;
    for (char32_t c : line)
      if (c >= 0x20 && !TTF_GlyphIsProvided32(f, c)) { all = false; break; }
    if (all) return f;
  }
  // Nothing has every glyph: say which one is missing, once, and draw with the first.
  for (char32_t c : line) {
    bool anywhere = false;
    for (auto& path : files)
      if (TTF_Font* f = Open(path, px); f && (c < 0x20 || TTF_GlyphIsProvided32(f, c))) { anywhere = true; break; }
    if (!anywhere) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
      if (reported_.insert(std::string("glyph:") + buf).second)
        Console::LogError(std::string("FontLibrary: no font has the glyph ") + buf);
    }
  }
  return first;
}

Image FontLibrary::Render(const std::string& fontName, int pixelSize, const std::string& utf8, int wrapPx,
                          TextAlignment alignment, float lineSpacing, bool bold) {
  Image out;
  if (utf8.empty() || files_.empty() || !ready_) return out;
  style_ = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  int px = std::clamp(pixelSize, 4, 256);
  const auto& files = FilesFor(fontName);
  std::u32string text = DecodeUtf8(utf8);

  auto widthOf = [&](const std::u32string& s) {
    TTF_Font* f = FontForLine(files, px, s);
    int w = 0, h = 0;
    if (f && !s.empty()) TTF_SizeUTF8(f, EncodeUtf8(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  std::vector<std::u32string> lines;
  for (auto& line : BreakTextLines(text, static_cast<float>(wrapPx), widthOf)) lines.push_back(std::move(line.text));

  struct Line { SDL_Surface* s; };
  std::vector<Line> rendered;
  int maxW = 0, lineH = 0;
  for (auto& l : lines) {
    TTF_Font* f = FontForLine(files, px, l);
    if (!f) { rendered.push_back({nullptr}); continue; }
    lineH = std::max(lineH, TTF_FontLineSkip(f));
    SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, EncodeUtf8(l).c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* conv = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (conv) maxW = std::max(maxW, conv->w);
    rendered.push_back({conv});
  }
  if (lineH <= 0) lineH = px;
  int step = std::max(1, static_cast<int>(lineH * std::max(0.1f, lineSpacing)));
  int totalH = step * (static_cast<int>(rendered.size()) - 1) + lineH;
  if (maxW > 0 && totalH > 0 && maxW <= 8192 && totalH <= 8192) {
    out.width = maxW;
    out.height = totalH;
    out.pixels.assign(static_cast<size_t>(maxW) * totalH, 0);
    for (size_t n = 0; n < rendered.size(); ++n) {
      SDL_Surface* s = rendered[n].s;
      if (!s) continue;
      int x0 = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Right ? maxW - s->w : (maxW - s->w) / 2;
      int y0 = static_cast<int>(n) * step;
      SDL_LockSurface(s);
      for (int y = 0; y < s->h && y0 + y < totalH; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::memcpy(&out.pixels[static_cast<size_t>(y0 + y) * maxW + x0], row, static_cast<size_t>(s->w) * 4);
      }
      SDL_UnlockSurface(s);
    }
  }
  for (auto& l : rendered)
    if (l.s) SDL_FreeSurface(l.s);
  return out;
}

}  // namespace engine
