#include "engine/backend/SpriteRasterizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Console.h"

namespace engine {

namespace {
using json = nlohmann::json;

struct Ctx {
  cairo_t* cr;
  const SpriteDef& sprite;
  const SpriteCollection& collection;
  double w, h;
};

float Num(const json& layer, const char* key, float fallback) {
  auto it = layer.find(key);
  return it != layer.end() && it->is_number() ? it->get<float>() : fallback;
}

// Text of a field; numbers count too ("{hits}" substitutes to a number).
std::string Str(const json& layer, const char* key, const std::string& fallback) {
  auto it = layer.find(key);
  if (it == layer.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number()) return it->dump();
  return fallback;
}

bool Flag(const json& layer, const char* key, bool fallback) {
  auto it = layer.find(key);
  return it != layer.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool Pair(const json& layer, const char* key, double& a, double& b) {
  auto it = layer.find(key);
  if (it == layer.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return false;
  a = (*it)[0].get<double>();
  b = (*it)[1].get<double>();
  return true;
}

void Warn(const Ctx& c, const std::string& what) {
  static std::set<std::string> said;  // one line per sprite and problem, not per draw
  std::string line = "SpriteRasterizer: sprite \"" + c.sprite.name + "\" in " + c.collection.name() + ": " + what;
  if (said.insert(line).second) Console::LogError(line);
}

bool ColorOf(const Ctx& c, const json& layer, const char* key, Color& out) {
  auto it = layer.find(key);
  if (it == layer.end()) return false;
  if (!it->is_string() || !c.collection.ResolveColor(it->get<std::string>(), out)) {
    Warn(c, std::string("bad colour in \"") + key + "\"");
    return false;
  }
  return true;
}

void SetColor(cairo_t* cr, Color col) { cairo_set_source_rgba(cr, col.r, col.g, col.b, col.a); }

// Builds the layer's outline in shape space ([-1, 1] across the shape, y down).
bool BuildPath(const Ctx& c, const json& layer, const std::string& shape) {
  cairo_t* cr = c.cr;
  if (shape == "rect") {
    cairo_rectangle(cr, -1, -1, 2, 2);
  } else if (shape == "roundrect") {
    double r = std::clamp(Num(layer, "radius", 0.3f), 0.0f, 1.0f);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 1 - r, -1 + r, r, -kPi / 2, 0);
    cairo_arc(cr, 1 - r, 1 - r, r, 0, kPi / 2);
    cairo_arc(cr, -1 + r, 1 - r, r, kPi / 2, kPi);
    cairo_arc(cr, -1 + r, -1 + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  } else if (shape == "circle" || shape == "ellipse") {
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  } else if (shape == "ring") {
    double inner = std::clamp(Num(layer, "inner", 0.6f), 0.0f, 0.99f);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, inner, 0, 2 * kPi);
  } else if (shape == "polygon" || shape == "star") {
    bool star = shape == "star";
    int n = static_cast<int>(Num(layer, star ? "points" : "sides", star ? 5 : 6));
    if (n < 3 || n > 64) return false;
    double inner = Num(layer, "inner", 0.5f);
    int steps = star ? 2 * n : n;
    for (int k = 0; k < steps; ++k) {
      double a = -kPi / 2 + 2 * kPi * k / steps;
      double r = star && (k % 2) ? inner : 1.0;
      if (k == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
      else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
  } else if (shape == "heart") {
    cairo_move_to(cr, 0, 1);
    cairo_curve_to(cr, -0.4, 0.7, -1, 0.25, -1, -0.35);
    cairo_curve_to(cr, -1, -0.85, -0.45, -1.05, 0, -0.55);
    cairo_curve_to(cr, 0.45, -1.05, 1, -0.85, 1, -0.35);
    cairo_curve_to(cr, 1, 0.25, 0.4, 0.7, 0, 1);
    cairo_close_path(cr);
  } else if (shape == "drop") {
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, 0.35, -0.45, 0.85, -0.05, 0.85, 0.35);
    cairo_arc(cr, 0, 0.35, 0.85, 0, kPi);
    cairo_curve_to(cr, -0.85, -0.05, -0.35, -0.45, 0, -1);
    cairo_close_path(cr);
  } else if (shape == "cross") {
    double t = std::clamp(Num(layer, "thickness", 0.4f), 0.05f, 1.0f);
    cairo_rectangle(cr, -t, -1, 2 * t, 2);
    cairo_rectangle(cr, -1, -t, 2, 2 * t);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  } else if (shape == "arrow") {  // points up; rotate for the rest
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, 1, 0);
    cairo_line_to(cr, 0.4, 0);
    cairo_line_to(cr, 0.4, 1);
    cairo_line_to(cr, -0.4, 1);
    cairo_line_to(cr, -0.4, 0);
    cairo_line_to(cr, -1, 0);
    cairo_close_path(cr);
  } else if (shape == "path" || shape == "line") {
    auto it = layer.find("points");
    if (it == layer.end() || !it->is_array() || it->size() < 2) return false;
    bool first = true;
    for (auto& p : *it) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
      if (first) cairo_move_to(cr, p[0].get<double>(), p[1].get<double>());
      else cairo_line_to(cr, p[0].get<double>(), p[1].get<double>());
      first = false;
    }
    if (shape == "path") cairo_close_path(cr);
  } else {
    return false;
  }
  return true;
}

// Sets the source for filling: a gradient (in shape space) or a flat colour.
bool SetFill(const Ctx& c, const json& layer) {
  auto g = layer.find("gradient");
  if (g != layer.end() && g->is_object()) {
    Color from, to;
    if (!ColorOf(c, *g, "from", from) || !ColorOf(c, *g, "to", to)) return false;
    std::string type = Str(*g, "type", "linear");
    cairo_pattern_t* pat;
    if (type == "radial") {
      // A highlight above and left of the middle reads as a lit, rounded surface.
      double hx = Num(*g, "x", -0.35f), hy = Num(*g, "y", -0.4f);
      pat = cairo_pattern_create_radial(hx, hy, 0.05, 0, 0, 1.15);
    } else {
      double a = Num(*g, "angle", 90) * kDeg2Rad;  // 90: top to bottom
      pat = cairo_pattern_create_linear(-std::cos(a), -std::sin(a), std::cos(a), std::sin(a));
    }
    cairo_pattern_add_color_stop_rgba(pat, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pat, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(c.cr, pat);
    cairo_pattern_destroy(pat);
    return true;
  }
  Color fill;
  if (!ColorOf(c, layer, "fill", fill)) return false;
  SetColor(c.cr, fill);
  return true;
}

void DrawText(const Ctx& c, const json& layer) {
  cairo_t* cr = c.cr;
  std::string text = Str(layer, "text", "");
  if (text.empty()) return;
  std::string family = Str(layer, "font", "DejaVu Sans");
  bool bold = Flag(layer, "bold", true);
  double cx = 0.5, cy = 0.5;
  Pair(layer, "center", cx, cy);
  double sizePx = Num(layer, "fontSize", 0.5f) * c.h;
  cairo_save(cr);
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, sizePx);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Long words shrink to fit the sprite rather than spill out of it.
  double maxW = Num(layer, "maxWidth", 0.94f) * c.w;
  if (ext.width > maxW && ext.width > 0) {
    sizePx *= maxW / ext.width;
    cairo_set_font_size(cr, sizePx);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_translate(cr, cx * c.w, cy * c.h);
  cairo_rotate(cr, Num(layer, "rotate", 0) * kDeg2Rad);
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, text.c_str());
  Color outline, fill{1, 1, 1, 1};
  if (ColorOf(c, layer, "outline", outline)) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, Num(layer, "outlineWidth", 4));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  ColorOf(c, layer, "fill", fill);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawLayer(const Ctx& c, const json& layer) {
  if (!layer.is_object()) {
    Warn(c, "a layer is not an object");
    return;
  }
  std::string shape = Str(layer, "shape", "");
  if (shape == "text") {
    DrawText(c, layer);
    return;
  }
  cairo_t* cr = c.cr;
  double cx = 0.5, cy = 0.5, sx = 1, sy = 1;
  Pair(layer, "center", cx, cy);
  Pair(layer, "size", sx, sy);
  auto place = [&](double dx, double dy) {
    cairo_translate(cr, cx * c.w + dx, cy * c.h + dy);
    cairo_rotate(cr, Num(layer, "rotate", 0) * kDeg2Rad);
    cairo_scale(cr, std::max(1e-3, sx * c.w / 2), std::max(1e-3, sy * c.h / 2));
  };
  cairo_save(cr);
  double shadowX, shadowY;
  if (Pair(layer, "shadow", shadowX, shadowY)) {
    cairo_save(cr);
    place(shadowX, shadowY);
    if (BuildPath(c, layer, shape)) {
      cairo_identity_matrix(cr);
      cairo_set_source_rgba(cr, 0, 0, 0, Num(layer, "shadowAlpha", 0.25f));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  place(0, 0);
  if (!BuildPath(c, layer, shape)) {
    Warn(c, "unknown or malformed shape \"" + shape + "\"");
    cairo_new_path(cr);
    cairo_restore(cr);
    return;
  }
  bool filled = shape != "line" && SetFill(c, layer);
  cairo_identity_matrix(cr);  // strokes are in sprite pixels, not stretched by the shape
  if (filled) cairo_fill_preserve(cr);
  Color outline;
  if (ColorOf(c, layer, "outline", outline)) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, Num(layer, "outlineWidth", 3));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

Image FromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image img;
  img.width = cairo_image_surface_get_width(surface);
  img.height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < img.width; ++x) {
      uint32_t p = row[x], a = p >> 24;
      if (a == 0) {
        img.pixels[static_cast<size_t>(y) * img.width + x] = 0;
        continue;
      }
      // Cairo keeps colour premultiplied by alpha; textures blend straight colour.
      auto un = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
      uint32_t r = un((p >> 16) & 255), g = un((p >> 8) & 255), b = un(p & 255);
      img.pixels[static_cast<size_t>(y) * img.width + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return img;
}
}  // namespace

Image SpriteRasterizer::Rasterize(const SpriteDef& sprite, const SpriteCollection& collection) {
  int w = std::clamp(sprite.width, 1, 4096), h = std::clamp(sprite.height, 1, 4096);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  Ctx c{cr, sprite, collection, static_cast<double>(w), static_cast<double>(h)};
  auto layers = sprite.recipe.find("layers");
  if (layers == sprite.recipe.end() || !layers->is_array() || layers->empty()) {
    Warn(c, "no layers; drawn as a placeholder");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return Placeholder(w, h);
  }
  for (auto& layer : *layers) {
    try {
      DrawLayer(c, layer);
    } catch (const std::exception& e) {  // a recipe is data: a surprise in it must not end the game
      Warn(c, std::string("a layer could not be read: ") + e.what());
    }
  }
  cairo_destroy(cr);
  Image img = FromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

Image SpriteRasterizer::Placeholder(int width, int height) {
  Image img;
  img.width = std::max(1, width);
  img.height = std::max(1, height);
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  int cell = std::max(2, std::min(img.width, img.height) / 4);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      bool edge = x < 2 || y < 2 || x >= img.width - 2 || y >= img.height - 2;
      img.pixels[static_cast<size_t>(y) * img.width + x] = edge ? 0xFF000000u : magenta ? 0xFFFF00FFu : 0xFFFFFFFFu;
    }
  return img;
}

Image SpriteRasterizer::Dot(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  double r = size / 2.0;
  cairo_pattern_t* pat = cairo_pattern_create_radial(r, r, 0, r, r, r);
  cairo_pattern_add_color_stop_rgba(pat, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(pat, 0.6, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(pat, 1, 1, 1, 1, 0);
  cairo_set_source(cr, pat);
  cairo_arc(cr, r, r, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  cairo_destroy(cr);
  Image img = FromSurface(surface);
  cairo_surface_destroy(surface);
  return img;
}

}  // namespace engine
