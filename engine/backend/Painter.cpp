#include "engine/backend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/SpriteRasterizer.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
constexpr size_t kMaxCachedTexts = 256;
constexpr int kMaxMeshPieces = 256;  // repeats of one textured triangle drawn at most

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

bool Integral(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// A broken transform (NaN, or absurdly far) must not reach the rasteriser's integer maths.
bool Sane(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; }

struct MeshVertex {
  float x, y, u, v;
  Color c;
};
MeshVertex Mix(const MeshVertex& a, const MeshVertex& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t,
          Color::Lerp(a.c, b.c, t)};
}
// Keeps the part of a convex polygon where the chosen coordinate is >= k (or <= k).
std::vector<MeshVertex> ClipPolygon(const std::vector<MeshVertex>& poly, bool onU, float k, bool keepAbove) {
  std::vector<MeshVertex> out;
  auto val = [&](const MeshVertex& p) { return (onU ? p.u : p.v) - k; };
  for (size_t i = 0; i < poly.size(); ++i) {
    const MeshVertex& a = poly[i];
    const MeshVertex& b = poly[(i + 1) % poly.size()];
    float da = val(a), db = val(b);
    bool ina = keepAbove ? da >= 0 : da <= 0, inb = keepAbove ? db >= 0 : db <= 0;
    if (ina) out.push_back(a);
    if (ina != inb) out.push_back(Mix(a, b, da / (da - db)));
  }
  return out;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
  placeholderDef_.name = "(missing)";
  placeholderDef_.width = placeholderDef_.height = 64;
}

Painter::~Painter() { ClearCaches(); }

void Painter::ClearCaches() {
  auto drop = [](Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = Texture{};
  };
  for (auto& [k, t] : sprites_) drop(t);
  for (auto& [k, t] : texts_) drop(t);
  sprites_.clear();
  texts_.clear();
  drop(placeholder_);
  drop(dot_);
}

Painter::Texture* Painter::Upload(Texture& slot, const Image& image) {
  if (slot.texture) SDL_DestroyTexture(slot.texture);
  slot.texture = nullptr;
  if (image.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                     image.height);
  if (!t) {
    Console::LogError(std::string("Painter: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  slot.texture = t;
  slot.width = image.width;
  slot.height = image.height;
  slot.lastUsed = frame_;
  return &slot;
}

Painter::Texture* Painter::SpriteTexture(const std::string& collection, const std::string& name,
                                         const SpriteDef*& def, float& ppu) {
  auto found = SpriteLibrary::Current().Find(collection, name);
  if (!found) {
    ++stats_.placeholders;
    def = &placeholderDef_;
    ppu = 64;
    if (!placeholder_.texture) Upload(placeholder_, SpriteRasterizer::Placeholder(64, 64));
    return placeholder_.texture ? &placeholder_ : nullptr;
  }
  def = found.sprite;
  ppu = found.collection->pixelsPerUnit();
  if (uint64_t gen = SpriteLibrary::Current().generation(); gen != spriteGeneration_) {
    for (auto& [k, t] : sprites_)
      if (t.texture) SDL_DestroyTexture(t.texture);
    sprites_.clear();
    spriteGeneration_ = gen;
  }
  Texture& slot = sprites_[found.collection->name() + "/" + name];
  if (!slot.texture || slot.source != found.sprite) {
    if (!Upload(slot, SpriteRasterizer::Rasterize(*found.sprite, *found.collection))) return nullptr;
    slot.source = found.sprite;
  }
  slot.lastUsed = frame_;
  return &slot;
}

Painter::Texture* Painter::TextTexture(const TextMesh& text, int px, int wrapPx) {
  std::string key = text.font + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrapPx) + '\x1f' +
                    std::to_string(static_cast<int>(text.alignment)) + '\x1f' +
                    std::to_string(text.lineSpacing) + '\x1f' + text.text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Texture& slot = texts_[key];
  Upload(slot, fonts_.Render(text.font, px, text.text, wrapPx, text.alignment, text.lineSpacing));
  slot.lastUsed = frame_;
  return slot.texture ? &slot : nullptr;
}

Painter::Texture* Painter::DotTexture() {
  if (!dot_.texture) Upload(dot_, SpriteRasterizer::Dot(32));
  return dot_.texture ? &dot_ : nullptr;
}

void Painter::DrawQuads(Texture* tex, const std::vector<SpriteQuad>& quads, const Affine2D& m, Color color,
                        const View& view) {
  if (!tex || quads.empty() || color.a <= 0) return;
  SDL_Color c = ToSdl(color);
  // An unturned, unmirrored quad is a plain scaled copy: much cheaper than triangles.
  bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d > 0;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (const SpriteQuad& q : quads) {
    if (axisAligned && q.uv.width > 0 && q.uv.height > 0) {
      float sx = q.uv.x * tex->width, sy = q.uv.y * tex->height;
      float sw = q.uv.width * tex->width, sh = q.uv.height * tex->height;
      if (Integral(sx) && Integral(sy) && Integral(sw) && Integral(sh)) {
        Vec3 lo = m.Apply(Vec3(q.min.x, q.min.y, 0)), hi = m.Apply(Vec3(q.max.x, q.max.y, 0));
        SDL_FRect dst{view.ToX(lo.x), view.ToY(hi.y), view.ToX(hi.x) - view.ToX(lo.x), view.ToY(lo.y) - view.ToY(hi.y)};
        if (!Sane(dst.x) || !Sane(dst.y) || !Sane(dst.w) || !Sane(dst.h)) continue;
        SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                     static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
        if (src.w <= 0 || src.h <= 0) continue;
        SDL_SetTextureColorMod(tex->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex->texture, c.a);
        SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
        ++stats_.directCopies;
        continue;
      }
    }
    Vec2 corners[4] = {{q.min.x, q.max.y}, {q.max.x, q.max.y}, {q.max.x, q.min.y}, {q.min.x, q.min.y}};
    float us[4] = {q.uv.x, q.uv.x + q.uv.width, q.uv.x + q.uv.width, q.uv.x};
    float vs[4] = {q.uv.y, q.uv.y, q.uv.y + q.uv.height, q.uv.y + q.uv.height};
    int base = static_cast<int>(verts.size());
    bool sane = true;
    for (int k = 0; k < 4; ++k) {
      Vec3 w = m.Apply(Vec3(corners[k].x, corners[k].y, 0));
      SDL_Vertex v{{view.ToX(w.x), view.ToY(w.y)}, c, {us[k], vs[k]}};
      sane = sane && Sane(v.position.x) && Sane(v.position.y);
      verts.push_back(v);
    }
    if (!sane) {
      verts.resize(base);
      continue;
    }
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  if (!verts.empty()) {
    SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex->texture, 255);
    SDL_RenderGeometry(renderer_, tex->texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
    ++stats_.geometryCalls;
  }
}

void Painter::DrawSprite(const SpriteRenderer& r, const View& view) {
  if (r.spriteName.empty()) return;  // an empty name shows nothing, on purpose
  const SpriteDef* def = nullptr;
  float ppu = 100;
  Texture* tex = SpriteTexture(r.collection, r.spriteName, def, ppu);
  if (!tex || !def) return;
  DrawQuads(tex, BuildSpriteQuads(r, *def, ppu), r.transform().LocalToWorld(), r.color(), view);
}

void Painter::DrawSkeleton(const SkeletonAnimation& s, const View& view) {
  if (s.spriteName.empty()) return;
  const SpriteDef* def = nullptr;
  float ppu = 100;
  Texture* tex = SpriteTexture(s.collection, s.spriteName, def, ppu);
  if (!tex || !def) return;
  SpriteRenderer shape;  // geometry only; never attached to an object
  shape.size = s.size;
  float pulse = s.Pulse();
  Affine2D m = s.transform().LocalToWorld() * Affine2D::TRS({}, 0, {pulse, pulse, 1});
  DrawQuads(tex, BuildSpriteQuads(shape, *def, ppu), m, s.color(), view);
}

void Painter::DrawText(const TextMesh& t, const View& view) {
  if (t.text.empty() || t.size <= 0) return;
  Affine2D m = t.transform().LocalToWorld();
  float scaleX = std::sqrt(m.a * m.a + m.b * m.b), scaleY = std::sqrt(m.c * m.c + m.d * m.d);
  float wanted = t.size * scaleY * view.pixelsPerUnit();
  if (!(wanted >= 1)) return;  // smaller than a pixel
  int px = std::clamp(static_cast<int>(std::lround(wanted)), 4, 256);
  int wrapPx = t.wrapWidth > 0 ? static_cast<int>(t.wrapWidth * scaleX * view.pixelsPerUnit() * px / wanted) : 0;
  Texture* tex = TextTexture(t, px, wrapPx);
  if (!tex) return;
  ++stats_.texts;
  float unitsPerPx = t.size / px;
  float w = tex->width * unitsPerPx, h = tex->height * unitsPerPx;
  int a = static_cast<int>(t.anchor);
  float x0 = t.offset.x + ((a % 3 == 0) ? 0 : (a % 3 == 1) ? -w / 2 : -w);
  float y0 = t.offset.y + ((a / 3 == 0) ? -h : (a / 3 == 1) ? -h / 2 : 0);
  std::vector<SpriteQuad> quad{{{x0, y0}, {x0 + w, y0 + h}, {0, 0, 1, 1}}};
  DrawQuads(tex, quad, m, t.color(), view);
}

void Painter::DrawMesh(const MeshRenderer& mesh, const View& view) {
  int count = static_cast<int>(mesh.vertices.size());
  if (count == 0 || mesh.triangles.size() < 3) return;
  Texture* tex = nullptr;
  if (!mesh.texture.empty()) {
    const SpriteDef* def = nullptr;
    float ppu;
    tex = SpriteTexture(mesh.collection, mesh.texture, def, ppu);
  }
  Affine2D m = mesh.transform().LocalToWorld();
  Color tint = mesh.color();
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  auto emit = [&](const std::vector<MeshVertex>& poly, float du, float dv) {
    if (poly.size() < 3) return;
    int base = static_cast<int>(verts.size());
    // Cuts land on whole texture coordinates; rounding can leave one a hair outside 0..1,
    // and the renderer refuses a whole batch for that.
    for (auto& p : poly) verts.push_back({{p.x, p.y}, ToSdl(p.c), {Clamp01(p.u - du), Clamp01(p.v - dv)}});
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
      idx.push_back(base);
      idx.push_back(base + static_cast<int>(k));
      idx.push_back(base + static_cast<int>(k) + 1);
    }
  };
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    std::vector<MeshVertex> tri;
    for (size_t k = 0; k < 3; ++k) {
      int n = mesh.triangles[i + k];
      if (n < 0 || n >= count) { tri.clear(); break; }  // a bad index drops the triangle only
      Vec3 w = m.Apply(mesh.vertices[n]);
      Vec2 uv = n < static_cast<int>(mesh.uv.size()) ? mesh.uv[n] : Vec2{0, 0};
      Color c = n < static_cast<int>(mesh.colors.size()) ? mesh.colors[n] : Color::white();
      // Mesh texture space has v upwards; SDL's runs downwards.
      float u = uv.x * mesh.textureScale.x + mesh.textureOffset.x;
      float v = 1 - (uv.y * mesh.textureScale.y + mesh.textureOffset.y);
      MeshVertex mv{view.ToX(w.x), view.ToY(w.y), u, v, c * tint};
      if (!Sane(mv.x) || !Sane(mv.y) || !Sane(u) || !Sane(v)) { tri.clear(); break; }
      tri.push_back(mv);
    }
    if (tri.size() != 3) continue;
    if (!tex) {
      emit(tri, 0, 0);
      continue;
    }
    // The texture repeats: cut the triangle at whole texture coordinates and shift each
    // piece into 0..1, since the renderer only clamps.
    float u0 = std::floor(std::min({tri[0].u, tri[1].u, tri[2].u})), u1 = std::ceil(std::max({tri[0].u, tri[1].u, tri[2].u}));
    float v0 = std::floor(std::min({tri[0].v, tri[1].v, tri[2].v})), v1 = std::ceil(std::max({tri[0].v, tri[1].v, tri[2].v}));
    if (u1 <= u0) u1 = u0 + 1;
    if (v1 <= v0) v1 = v0 + 1;
    if ((u1 - u0) * (v1 - v0) > kMaxMeshPieces) {
      for (auto& p : tri) { p.u = Clamp01(p.u - u0); p.v = Clamp01(p.v - v0); }
      emit(tri, 0, 0);
      continue;
    }
    for (float cu = u0; cu < u1; cu += 1) {
      auto strip = ClipPolygon(ClipPolygon(tri, true, cu, true), true, cu + 1, false);
      if (strip.size() < 3) continue;
      for (float cv = v0; cv < v1; cv += 1) {
        auto piece = ClipPolygon(ClipPolygon(strip, false, cv, true), false, cv + 1, false);
        emit(piece, cu, cv);
      }
    }
  }
  if (idx.empty()) return;
  if (tex) {
    SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex->texture, 255);
  }
  SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
  ++stats_.geometryCalls;
}

void Painter::DrawParticles(const ParticleEmitter& e, const View& view) {
  const auto& ps = e.particles();
  if (ps.empty()) return;
  Texture* tex = nullptr;
  if (!e.spriteName.empty()) {
    const SpriteDef* def = nullptr;
    float ppu;
    tex = SpriteTexture(e.collection, e.spriteName, def, ppu);
  } else {
    tex = DotTexture();
  }
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.reserve(ps.size() * 4);
  idx.reserve(ps.size() * 6);
  Color tint = e.color();
  for (auto& p : ps) {
    float fade = 1 - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = p.color * tint;
    c.a *= fade;
    SDL_Color sc = ToSdl(c);
    float half = p.size * 0.5f;
    float x0 = view.ToX(p.position.x - half), x1 = view.ToX(p.position.x + half);
    float y0 = view.ToY(p.position.y + half), y1 = view.ToY(p.position.y - half);
    if (!Sane(x0) || !Sane(x1) || !Sane(y0) || !Sane(y1)) continue;
    int base = static_cast<int>(verts.size());
    verts.push_back({{x0, y0}, sc, {0, 0}});
    verts.push_back({{x1, y0}, sc, {1, 0}});
    verts.push_back({{x1, y1}, sc, {1, 1}});
    verts.push_back({{x0, y1}, sc, {0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  if (tex) {
    SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex->texture, 255);
  }
  SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
  ++stats_.geometryCalls;
}

void Painter::Evict() {
  if (texts_.size() <= kMaxCachedTexts) return;
  // Texts not drawn this frame go first; a tweened size makes many short-lived ones.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed + 1 < frame_ || texts_.size() > 4 * kMaxCachedTexts) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::DrawFrame(int width, int height) {
  ++frame_;
  stats_ = {};
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!App::TryCurrent()) return;
  for (auto& pass : BuildDrawOrder()) {
    Camera* cam = pass.camera;
    Rect pr = cam->pixelRect();
    // Camera rects count from the bottom of the screen; SDL's from the top.
    SDL_Rect vp{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(height - pr.y - pr.height)),
                static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    vp.w = std::min(vp.w, width - vp.x);
    vp.h = std::min(vp.h, height - vp.y);
    if (vp.w <= 0 || vp.h <= 0 || cam->orthographicSize <= 0) continue;
    SDL_RenderSetViewport(renderer_, &vp);
    SDL_Rect clip{0, 0, vp.w, vp.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (cam->clearColor) {
      SDL_Color bg = ToSdl(cam->backgroundColor);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    View view{cam->WorldRect(), static_cast<float>(vp.w), static_cast<float>(vp.h)};
    if (!(view.world.width > 0) || !(view.world.height > 0)) continue;
    for (Renderer* r : pass.renderers) {
      if (auto* s = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(*s, view);
      else if (auto* t = dynamic_cast<TextMesh*>(r)) DrawText(*t, view);
      else if (auto* me = dynamic_cast<MeshRenderer*>(r)) DrawMesh(*me, view);
      else if (auto* p = dynamic_cast<ParticleEmitter*>(r)) DrawParticles(*p, view);
      else if (auto* k = dynamic_cast<SkeletonAnimation*>(r)) DrawSkeleton(*k, view);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  Evict();
}

}  // namespace engine
