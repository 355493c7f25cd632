#include "engine/render/GlyphQuery.h"

namespace engine {
namespace {

struct InstalledQuery {
  GlyphQuery query;
  const void* owner = nullptr;
};

InstalledQuery& Installed() {
  static InstalledQuery installed;
  return installed;
}

}  // namespace

void SetGlyphQuery(GlyphQuery query, const void* owner) { Installed() = {std::move(query), owner}; }

void ClearGlyphQuery(const void* owner) {
  if (Installed().owner == owner) Installed() = {};
}

bool FontHasGlyph(const std::string& font, char32_t c) {
  if (Installed().query) return Installed().query(font, c);
  return c >= 0x20 && c != 0x7F && c != 0xFFFD;
}

}  // namespace engine
