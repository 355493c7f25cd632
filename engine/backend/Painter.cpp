#include "engine/backend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/SystemInfo.h"
#include "engine/backend/TurnedPicture.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphQuery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSignature.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
constexpr int kMaxMeshPieces = 256;  // repeats of one textured triangle drawn at most
// Fewer unchanged renderers than this at the back of a view are not worth a kept picture.
constexpr size_t kMinStaticItems = 4;
// Frames a renderer stays unchanged before it goes into the longer-lived kept picture.
constexpr uint64_t kSettleFrames = 30;
constexpr int kMaxTurnedBox = 2048 * 2048;  // a turned quad larger than this goes to the renderer
constexpr int kTurnedBand = 16;             // rows of a turned quad uploaded and blended at once
constexpr int kMaxTextPixels = 256;         // texts drawn larger are laid out at this size and scaled
constexpr int kExactTextPixels = 12;        // text sizes up to this are their own step
constexpr uint64_t kTextSettleFrames = 8;   // frames a text's size holds before it counts as at rest

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// A world box as a scissor in viewport pixels, kept inside `bounds`. Edges round to the
// nearest pixel, so two clips that share an edge never overlap or leave a gap.
SDL_Rect ScissorOf(const Rect& world, const auto& view, const SDL_Rect& bounds) {
  auto sane = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; };
  if (!sane(view.ToX(world.x)) || !sane(view.ToX(world.xMax())) || !sane(view.ToY(world.y)) ||
      !sane(view.ToY(world.yMax())))
    return {0, 0, 0, 0};  // a broken clip shows nothing rather than everything
  const long x0 = std::lround(view.ToX(world.x)), x1 = std::lround(view.ToX(world.xMax()));
  const long y0 = std::lround(view.ToY(world.yMax())), y1 = std::lround(view.ToY(world.y));
  SDL_Rect r{static_cast<int>(std::clamp<long>(x0, bounds.x, bounds.x + bounds.w)),
             static_cast<int>(std::clamp<long>(y0, bounds.y, bounds.y + bounds.h)), 0, 0};
  r.w = static_cast<int>(std::clamp<long>(x1, bounds.x, bounds.x + bounds.w)) - r.x;
  r.h = static_cast<int>(std::clamp<long>(y1, bounds.y, bounds.y + bounds.h)) - r.y;
  return r;
}

bool Integral(float v) { return std::fabs(v - std::round(v)) < 0.01f; }

// A broken transform (NaN, or absurdly far) must not reach the rasteriser's integer maths.
bool Sane(float v) { return std::isfinite(v) && std::fabs(v) < 1e6f; }

uint32_t RendererFlags(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.flags : 0;
}

uint64_t HashMix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull + (h >> 31); }
uint64_t Bits(float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  return u;
}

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
int TextStep(int px) {
  if (px <= kExactTextPixels) return px;
  // Six steps an octave: a size tweened from half to whole passes six of them.
  return std::clamp(static_cast<int>(std::lround(std::exp2(std::round(std::log2(px) * 6) / 6))), kExactTextPixels,
                    kMaxTextPixels);
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts, RenderSavings savings, size_t keptBytes)
    : renderer_(renderer),
      savings_(savings),
      software_((RendererFlags(renderer) & SDL_RENDERER_SOFTWARE) != 0),
      targets_((RendererFlags(renderer) & SDL_RENDERER_TARGETTEXTURE) != 0),
      store_(renderer, fonts, software_, keptBytes) {
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) SystemInfo::SetGraphicsDeviceName(info.name);
  // Bounds of texts are measured with the glyphs this painter draws them with.
  SetTextMeasurer(
      [&fonts](const TextMesh& t) -> Vec2 {
        constexpr int kPx = 64;
        if (t.size <= 0) return {};
        const int wrapPx = t.wrapWidth > 0 ? static_cast<int>(t.wrapWidth / t.size * kPx) : 0;
        const bool bold = t.sharedMaterial() && t.sharedMaterial()->bold;
        const Image laidOut = fonts.Render(t.font, kPx, t.text, wrapPx, t.alignment, t.lineSpacing, bold);
        return {laidOut.width * t.size / kPx, laidOut.height * t.size / kPx};
      },
      this);
  SetGlyphQuery([&fonts](const std::string& font, char32_t c) { return fonts.HasGlyph(font, c); }, this);
}

Painter::~Painter() {
  ClearGlyphQuery(this);
  ClearTextMeasurer(this);
  ClearCaches();
}

void Painter::ClearCaches() {
  batch_ = Batch{};
  store_.Clear();
  for (auto& [id, layer] : layers_)
    for (Kept* k : {&layer.base, &layer.top})
      if (k->texture) SDL_DestroyTexture(k->texture);
  layers_.clear();
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchWidth_ = scratchHeight_ = 0;
}

size_t Painter::LayerBytes() const {
  size_t total = 0;
  for (const auto& [id, layer] : layers_)
    for (const Kept* k : {&layer.base, &layer.top})
      if (k->texture) total += static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height) * 4;
  return total;
}

void Painter::SetScissor(const SDL_Rect& rect) {
  if (scissor_ && SDL_RectEquals(scissor_.get(), &rect)) return;
  FlushGeometry();
  SDL_RenderSetClipRect(renderer_, &rect);
  scissor_ = std::make_unique<SDL_Rect>(rect);
}

void Painter::AddGeometry(Texture* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* t = tex ? tex->texture : nullptr;
  if (!batch_.vertices.empty() && batch_.texture != t) FlushGeometry();
  batch_.texture = t;
  const int base = static_cast<int>(batch_.vertices.size());
  batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
  // A triangle wholly outside the scissor is not handed on at all.
  const int count = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    if (scissor_) {
      const SDL_FPoint& pa = vertices[a].position;
      const SDL_FPoint& pb = vertices[b].position;
      const SDL_FPoint& pc = vertices[c].position;
      const SDL_Rect& s = *scissor_;
      if (std::max({pa.x, pb.x, pc.x}) < s.x || std::min({pa.x, pb.x, pc.x}) > s.x + s.w ||
          std::max({pa.y, pb.y, pc.y}) < s.y || std::min({pa.y, pb.y, pc.y}) > s.y + s.h)
        continue;
    }
    for (int k : {a, b, c}) batch_.indices.push_back(base + k);
  }
  if (!savings_.batchGeometry) FlushGeometry();
}

void Painter::FlushGeometry() {
  if (batch_.vertices.empty()) return;
  if (batch_.indices.empty()) {  // every triangle fell outside: without indices SDL would draw them all
    batch_.vertices.clear();
    batch_.texture = nullptr;
    return;
  }
  if (batch_.texture) {
    SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batch_.texture, 255);
  }
  SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                     batch_.indices.data(), static_cast<int>(batch_.indices.size()));
  ++stats_.geometryCalls;
  batch_.vertices.clear();
  batch_.indices.clear();
  batch_.texture = nullptr;
}

Painter::Texture* Painter::SpriteTexture(const std::string& collection, const std::string& name,
                                         const SpriteDef*& def, float& ppu) {
  TextureStore::Found found = store_.Sprite(collection, name);
  stats_.placeholders += found.placeholder;
  def = found.sprite;
  ppu = found.pixelsPerUnit;
  return found.texture;
}

bool Painter::DrawDirect(Texture& tex, const SDL_Rect& src, const SDL_FRect& dst, Color color) {
  // Where the renderer itself puts a copy: it truncates the rectangle.
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  SDL_Rect shown = to;
  if (to.w <= 0 || to.h <= 0 || (scissor_ && !SDL_IntersectRect(&to, scissor_.get(), &shown)))
    return true;  // nothing of it shows
  FlushGeometry();
  ++stats_.directCopies;
  const SDL_Color c = ToSdl(color);
  auto copy = [&](SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect& at) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopy(renderer_, texture, from, &at);
  };
  if (software_) {
    const bool whole = SDL_RectEquals(&shown, &to);
    if (to.w == src.w && to.h == src.h) {  // unscaled: the cut source holds the same texels
      const SDL_Rect from{src.x + shown.x - to.x, src.y + shown.y - to.y, shown.w, shown.h};
      copy(tex.texture, &from, shown);
      return true;
    }
    if (!whole) {
      // The software renderer stretches a copy that is cut into a picture of its whole size,
      // however much of it lies off screen; only the part that shows is made here, pixel
      // for pixel the same.
      const SDL_Rect part{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
      if (TextureStore::Picture* p = store_.PartOf(tex, src, to.w, to.h, part, savings_.drawSizeSprites))
        copy(p->texture, nullptr, shown);
      return true;
    }
    if (savings_.drawSizeSprites)
      if (TextureStore::Picture* p = store_.PictureOf(tex, src, to.w, to.h, true)) {
        copy(p->texture, nullptr, to);
        return true;
      }
  }
  SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex.texture, c.a);
  SDL_RenderCopyF(renderer_, tex.texture, &src, &dst);
  return true;
}

bool Painter::UploadScratch(int width, int height) {
  if (scratch_ && scratchWidth_ >= width && scratchHeight_ >= height) return true;
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratchWidth_ = std::max(scratchWidth_, std::max(256, width));
  scratchHeight_ = std::max(scratchHeight_, std::max(256, height));
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchWidth_,
                               scratchHeight_);
  if (!scratch_) {
    scratchWidth_ = scratchHeight_ = 0;
    return false;
  }
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  return true;
}

bool Painter::DrawTurned(Texture& tex, const SpriteQuad& q, const Affine2D& m, Color color, const View& view) {
  if (!tex.pixels || !scissor_) return false;
  // Texels under the quad; a fractional edge (a cut tile) is left to the renderer.
  const float u0 = std::min(q.uv.x, q.uv.x + q.uv.width), u1 = std::max(q.uv.x, q.uv.x + q.uv.width);
  const float v0 = std::min(q.uv.y, q.uv.y + q.uv.height), v1 = std::max(q.uv.y, q.uv.y + q.uv.height);
  const float tx0 = u0 * tex.width, tx1 = u1 * tex.width, ty0 = v0 * tex.height, ty1 = v1 * tex.height;
  if (!Integral(tx0) || !Integral(tx1) || !Integral(ty0) || !Integral(ty1)) return false;
  const SDL_Rect src{static_cast<int>(std::lround(tx0)), static_cast<int>(std::lround(ty0)),
                     static_cast<int>(std::lround(tx1 - tx0)), static_cast<int>(std::lround(ty1 - ty0))};
  if (src.w <= 0 || src.h <= 0) return false;
  // Screen points of the quad's corners at texture coordinates (x, y), (x + w, y), (x, y + h).
  auto screen = [&](float lx, float ly) {
    const Vec3 w = m.Apply(Vec3(lx, ly, 0));
    return Vec2{view.ToX(w.x), view.ToY(w.y)};
  };
  const Vec2 topLeft = screen(q.min.x, q.max.y), topRight = screen(q.max.x, q.max.y);
  const Vec2 bottomLeft = screen(q.min.x, q.min.y), bottomRight = screen(q.max.x, q.min.y);
  for (Vec2 p : {topLeft, topRight, bottomLeft, bottomRight})
    if (!Sane(p.x) || !Sane(p.y)) return true;  // nothing sensible to draw
  // Along the texture's rows and columns, wherever a mirrored quad puts them.
  const Vec2 alongU = q.uv.width > 0 ? topRight - topLeft : topLeft - topRight;
  const Vec2 alongV = q.uv.height > 0 ? bottomLeft - topLeft : topLeft - bottomLeft;
  const Vec2 origin = (q.uv.width > 0 ? topLeft : topRight) + (q.uv.height > 0 ? Vec2{0, 0} : bottomLeft - topLeft);
  const int pw = std::max(1, static_cast<int>(std::lround(std::hypot(alongU.x, alongU.y))));
  const int ph = std::max(1, static_cast<int>(std::lround(std::hypot(alongV.x, alongV.y))));

  const float minX = std::min({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
  const float maxX = std::max({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
  const float minY = std::min({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
  const float maxY = std::max({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
  const SDL_Rect& s = *scissor_;
  PixelBox box;
  box.x = std::max(s.x, static_cast<int>(std::floor(minX)));
  box.y = std::max(s.y, static_cast<int>(std::floor(minY)));
  box.width = std::min(s.x + s.w, static_cast<int>(std::ceil(maxX))) - box.x;
  box.height = std::min(s.y + s.h, static_cast<int>(std::ceil(maxY))) - box.y;
  if (box.width <= 0 || box.height <= 0) return true;  // wholly outside the scissor
  if (box.width * box.height > kMaxTurnedBox || pw > 4096 || ph > 4096) return false;

  TextureStore::Picture* picture = store_.PictureOf(tex, src, pw, ph, savings_.drawSizeSprites);
  if (!picture || !picture->pixels) return false;
  // Picture pixels to screen pixels.
  Affine2D toScreen;
  toScreen.a = alongU.x / pw;
  toScreen.b = alongU.y / pw;
  toScreen.c = alongV.x / ph;
  toScreen.d = alongV.y / ph;
  toScreen.tx = origin.x;
  toScreen.ty = origin.y;
  const SDL_Color c = ToSdl(color);
  const uint8_t tint[4] = {c.r, c.g, c.b, c.a};
  const PixelsView pixels{static_cast<const uint32_t*>(picture->pixels->pixels), picture->width, picture->height,
                          picture->pixels->pitch / 4};
  FlushGeometry();
  // In bands of rows, each as wide as what it covers: a thin turned beam leaves most of
  // its box empty, and every pixel of a band is blended.
  if (!UploadScratch(box.width, std::min(kTurnedBand, box.height))) return false;
  const auto rows = TurnedRows(picture->width, picture->height, toScreen, box);
  for (int top = 0; top < box.height; top += kTurnedBand) {
    const int count = std::min(kTurnedBand, box.height - top);
    int from = box.x + box.width, to = box.x;
    for (int r = top; r < top + count; ++r)
      if (rows[static_cast<size_t>(r)].first < rows[static_cast<size_t>(r)].second) {
        from = std::min(from, rows[static_cast<size_t>(r)].first);
        to = std::max(to, rows[static_cast<size_t>(r)].second);
      }
    if (from >= to) continue;
    const PixelBox band{from, box.y + top, to - from, count};
    DrawTurnedPicture(pixels, toScreen, band, tint, turned_);
    const SDL_Rect area{0, 0, band.width, band.height};
    SDL_UpdateTexture(scratch_, &area, turned_.data(), band.width * 4);
    const SDL_Rect dst{band.x, band.y, band.width, band.height};
    SDL_RenderCopy(renderer_, scratch_, &area, &dst);
  }
  ++stats_.turnedQuads;
  return true;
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
        // Edges land on whole pixels, each rounded once: neighbouring quads (the slices of
        // a sliced sprite) then share their edge instead of leaving a seam between them.
        float x0 = std::round(view.ToX(lo.x)), x1 = std::round(view.ToX(hi.x));
        float y0 = std::round(view.ToY(hi.y)), y1 = std::round(view.ToY(lo.y));
        if (x1 <= x0 || y1 <= y0) continue;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        if (!Sane(dst.x) || !Sane(dst.y) || !Sane(dst.w) || !Sane(dst.h)) continue;
        SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                     static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
        if (src.w <= 0 || src.h <= 0) continue;
        DrawDirect(*tex, src, dst, color);
        continue;
      }
    }
    // The software renderer's own triangles are slow; the processor turns the picture.
    if (software_ && DrawTurned(*tex, q, m, color, view)) continue;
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
  AddGeometry(tex, verts, idx);
}

void Painter::DrawSprite(const SpriteRenderer& r, const View& view) {
  if (r.spriteName.empty()) return;  // an empty name shows nothing, on purpose
  const SpriteDef* def = nullptr;
  float ppu = 100;
  Texture* tex = SpriteTexture(r.collection, r.spriteName, def, ppu);
  if (!tex || !def) return;
  DrawQuads(tex, BuildSpriteQuads(r, *def, ppu), r.transform().LocalToWorld(), r.DrawColor(), view);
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
  DrawQuads(tex, BuildSpriteQuads(shape, *def, ppu), m, s.DrawColor(), view);
}

bool Painter::MayShow(const TextMesh& t, const Affine2D& m, const View& view) const {
  if (!scissor_) return true;
  // A box no laid-out text can pass, whatever its anchor: every glyph at most an em and a
  // half wide, every glyph on a line of its own. A text far off the view (a canvas parked
  // beside the world, say) is then passed by without being laid out.
  const float glyphs = static_cast<float>(t.text.size()) + 1;
  const float reach = glyphs * t.size * 1.5f * std::max(1.0f, t.lineSpacing);
  const Vec2 lo{t.offset.x - reach, t.offset.y - reach}, hi{t.offset.x + reach, t.offset.y + reach};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
    const Vec3 w = m.Apply(Vec3(c.x, c.y, 0));
    const float x = view.ToX(w.x), y = view.ToY(w.y);
    if (!std::isfinite(x) || !std::isfinite(y)) return true;  // left to the checks that follow
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  const SDL_Rect& s = *scissor_;
  return x1 >= s.x && x0 <= s.x + s.w && y1 >= s.y && y0 <= s.y + s.h;
}

int Painter::TextPixels(const TextMesh& t, float wanted) {
  const int exact = std::clamp(static_cast<int>(std::lround(wanted)), 4, kMaxTextPixels);
  auto [it, added] = textSizes_.try_emplace(&t, TextSize{exact, frame_, 0});
  TextSize& seen = it->second;
  if (!added && seen.pixels != exact) {
    seen.pixels = exact;
    seen.changed = frame_;
  }
  seen.frame = frame_;
  // A size that is changing is laid out at the nearest step, so a tween reuses a few
  // layouts; once it holds still it is laid out exactly as it rests.
  const bool moving = !added && frame_ - seen.changed < kTextSettleFrames;
  return moving ? TextStep(exact) : exact;
}

void Painter::DrawText(const TextMesh& t, const View& view) {
  if (t.text.empty() || t.size <= 0) return;
  Affine2D m = t.transform().LocalToWorld();
  float scaleX = std::sqrt(m.a * m.a + m.b * m.b), scaleY = std::sqrt(m.c * m.c + m.d * m.d);
  float wanted = t.size * scaleY * view.pixelsPerUnit();
  if (!(wanted >= 1)) return;  // smaller than a pixel
  if (!MayShow(t, m, view)) return;
  const int px = TextPixels(t, wanted);
  int wrapPx = t.wrapWidth > 0 ? static_cast<int>(t.wrapWidth * scaleX * view.pixelsPerUnit() * px / wanted) : 0;
  Texture* tex = store_.Text(t, px, wrapPx, savings_.cachedTexts);
  if (!tex) return;
  ++stats_.texts;
  float unitsPerPx = t.size / px;
  float w = tex->width * unitsPerPx, h = tex->height * unitsPerPx;
  int a = static_cast<int>(t.anchor);
  float x0 = t.offset.x + ((a % 3 == 0) ? 0 : (a % 3 == 1) ? -w / 2 : -w);
  float y0 = t.offset.y + ((a / 3 == 0) ? -h : (a / 3 == 1) ? -h / 2 : 0);
  const Color fill = t.DrawColor();
  // An outlined look lays the grown glyphs in the outline's colour under the text.
  if (const Material* look = t.sharedMaterial().get(); look && look->hasOutline()) {
    const int radius = std::clamp(static_cast<int>(std::lround(look->outlineWidth * px)), 1, 32);
    if (Texture* rim = store_.TextOutline(t, px, wrapPx, radius, savings_.cachedTexts)) {
      const float r = radius * unitsPerPx;
      Color edge = look->outlineColor;
      edge.a *= fill.a;
      std::vector<SpriteQuad> around{{{x0 - r, y0 - r}, {x0 + w + r, y0 + h + r}, {0, 0, 1, 1}}};
      DrawQuads(rim, around, m, edge, view);
    }
  }
  std::vector<SpriteQuad> quad{{{x0, y0}, {x0 + w, y0 + h}, {0, 0, 1, 1}}};
  DrawQuads(tex, quad, m, fill, view);
}

void Painter::DrawMesh(const MeshRenderer& mesh, const View& view) {
  int count = static_cast<int>(mesh.vertices.size());
  if (count == 0 || mesh.triangles.size() < 3) return;
  Texture* tex = nullptr;
  const Material* look = mesh.sharedMaterial().get();
  if (!mesh.texture.empty() || (look && !look->texture.empty())) {
    const SpriteDef* def = nullptr;
    float ppu;
    // A mesh without a texture of its own shows its material's main texture.
    tex = !mesh.texture.empty() ? SpriteTexture(mesh.collection, mesh.texture, def, ppu)
                                : SpriteTexture(look->textureCollection, look->texture, def, ppu);
  }
  Affine2D m = mesh.transform().LocalToWorld();
  Color tint = mesh.DrawColor();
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
  AddGeometry(tex, verts, idx);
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
    tex = store_.Dot();
  }
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  verts.reserve(ps.size() * 4);
  idx.reserve(ps.size() * 6);
  Color tint = e.DrawColor();
  for (auto& p : ps) {
    float fade = 1 - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color c = p.color * tint;
    c.a *= fade;
    SDL_Color sc = ToSdl(c);
    float half = p.size * 0.5f;
    float x0 = view.ToX(p.position.x - half), x1 = view.ToX(p.position.x + half);
    float y0 = view.ToY(p.position.y + half), y1 = view.ToY(p.position.y - half);
    if (!Sane(x0) || !Sane(x1) || !Sane(y0) || !Sane(y1)) continue;
    if (software_ && tex) {
      // The software renderer's triangles cost many times a copy; a particle is an upright
      // square of its whole texture, so it is one, at whole pixels like every copy. Its few
      // sizes are made once and kept.
      x0 = std::round(x0), x1 = std::round(x1), y0 = std::round(y0), y1 = std::round(y1);
      if (x1 > x0 && y1 > y0 && c.a > 0)
        DrawDirect(*tex, SDL_Rect{0, 0, tex->width, tex->height}, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, c);
      continue;
    }
    int base = static_cast<int>(verts.size());
    verts.push_back({{x0, y0}, sc, {0, 0}});
    verts.push_back({{x1, y0}, sc, {1, 0}});
    verts.push_back({{x1, y1}, sc, {1, 1}});
    verts.push_back({{x0, y1}, sc, {0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  AddGeometry(tex, verts, idx);
}

void Painter::FillBackground(const Camera& cam) {
  SDL_Color bg = ToSdl(cam.backgroundColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::DrawItems(const std::vector<DrawItem>& items, size_t from, size_t to, const View& view,
                        const SDL_Rect& bounds) {
  for (size_t i = from; i < to && i < items.size(); ++i) {
    const DrawItem& item = items[i];
    SDL_Rect wanted = item.clip ? ScissorOf(*item.clip, view, bounds) : bounds;
    if (wanted.w <= 0 || wanted.h <= 0) continue;
    SetScissor(wanted);
    Renderer* r = item.renderer;
    if (auto* s = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(*s, view);
    else if (auto* t = dynamic_cast<TextMesh*>(r)) DrawText(*t, view);
    else if (auto* me = dynamic_cast<MeshRenderer*>(r)) DrawMesh(*me, view);
    else if (auto* p = dynamic_cast<ParticleEmitter*>(r)) DrawParticles(*p, view);
    else if (auto* k = dynamic_cast<SkeletonAnimation*>(r)) DrawSkeleton(*k, view);
  }
  FlushGeometry();
}

bool Painter::Extend(StaticLayer& layer, Kept& kept, const Kept* start, const CameraPass& pass, size_t to,
                     const View& view) {
  FlushGeometry();
  if (!kept.texture) {
    kept.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, layer.width,
                                     layer.height);
    if (!kept.texture) return false;
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
    kept.covered = 0;
  }
  if (SDL_SetRenderTarget(renderer_, kept.texture) != 0) return false;
  const SDL_Rect bounds{0, 0, layer.width, layer.height};
  scissor_.reset();
  SDL_RenderSetViewport(renderer_, nullptr);
  SetScissor(bounds);
  size_t from = kept.covered;
  if (start && start != &kept) {
    SDL_RenderCopy(renderer_, start->texture, nullptr, &bounds);
    from = start->covered;
  } else if (!start || kept.covered == 0) {
    FillBackground(*pass.camera);
    from = 0;
  }
  DrawItems(pass.items, from, to, view, bounds);
  kept.covered = to;
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

size_t Painter::DrawStaticLayer(const CameraPass& pass, const View& view, const SDL_Rect& viewport) {
  const Camera& cam = *pass.camera;
  StaticLayer& layer = layers_[cam.GetInstanceID()];
  layer.lastFrame = frame_;
  uint64_t viewKey = 0xCBF29CE484222325ull;
  for (float v : {view.world.x, view.world.y, view.world.width, view.world.height, cam.backgroundColor.r,
                  cam.backgroundColor.g, cam.backgroundColor.b})
    viewKey = HashMix(viewKey, Bits(v));
  viewKey = HashMix(HashMix(HashMix(viewKey, viewport.w), viewport.h), SpriteLibrary::Current().generation());
  const bool sameView = layer.viewKey == viewKey && layer.width == viewport.w && layer.height == viewport.h;
  if (!sameView) {
    for (Kept* k : {&layer.base, &layer.top}) {
      if (k->texture) SDL_DestroyTexture(k->texture);
      *k = Kept{};
    }
    layer.previous.clear();
    layer.viewKey = viewKey;
    layer.width = viewport.w;
    layer.height = viewport.h;
  }

  // Each item's fingerprint, and since when it has not changed.
  std::vector<Fingerprint> now;
  now.reserve(pass.items.size());
  bool same = true;
  size_t stable = 0, settled = 0;
  for (size_t i = 0; i < pass.items.size(); ++i) {
    const DrawItem& item = pass.items[i];
    uint64_t h = RenderSignature(*item.renderer);
    if (item.clip)
      for (float v : {item.clip->x, item.clip->y, item.clip->width, item.clip->height}) h = HashMix(h, Bits(v));
    same = same && i < layer.previous.size() && layer.previous[i].renderer == item.renderer &&
           layer.previous[i].value == h;
    now.push_back({item.renderer, h, same ? layer.previous[i].since : frame_});
    if (same) stable = i + 1;
    if (same && frame_ - now.back().since >= kSettleFrames) settled = i + 1;
  }
  layer.previous = std::move(now);
  // A kept picture still shows its items only if none of them changed since it was made.
  for (Kept* k : {&layer.base, &layer.top})
    if (k->covered > stable) k->covered = 0;

  if (settled >= kMinStaticItems && settled > layer.base.covered)
    if (!Extend(layer, layer.base, &layer.base, pass, settled, view)) layer.base.covered = 0;
  if (stable >= kMinStaticItems && stable > layer.top.covered) {
    const Kept* start = layer.top.covered > 0 || layer.base.covered == 0 ? &layer.top : &layer.base;
    if (!Extend(layer, layer.top, start, pass, stable, view)) layer.top.covered = 0;
  }
  const Kept& shown = layer.top.covered >= layer.base.covered ? layer.top : layer.base;
  SDL_RenderSetViewport(renderer_, &viewport);
  scissor_.reset();
  const SDL_Rect bounds{0, 0, viewport.w, viewport.h};
  SetScissor(bounds);
  if (shown.covered == 0) return 0;
  SDL_RenderCopy(renderer_, shown.texture, nullptr, &bounds);
  stats_.staticItems = static_cast<int>(shown.covered);
  return shown.covered;
}

void Painter::DrawPass(const CameraPass& pass, const View& view, const SDL_Rect& viewport) {
  const SDL_Rect bounds{0, 0, viewport.w, viewport.h};
  SetScissor(bounds);
  size_t first = 0;
  // A kept picture is as sharp as the game's own pixels; a graphics card drawing a larger
  // window draws the view afresh at its size for next to nothing.
  if (savings_.staticLayers && software_ && targets_ && pass.camera->clearColor)
    first = DrawStaticLayer(pass, view, viewport);
  if (first == 0 && pass.camera->clearColor) FillBackground(*pass.camera);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  DrawItems(pass.items, first, pass.items.size(), view, bounds);
}

void Painter::DrawFrame(int width, int height) {
  ++frame_;
  stats_ = {};
  store_.BeginFrame(frame_);
  scissor_.reset();
  // A window shows the game's pixels scaled to its own. Drawn at the game's size, every
  // copy of the software renderer would be resampled twice, the second time at every frame;
  // it draws at the window's pixels instead, in the place the renderer letterboxes the game
  // into, and its scale is put back for the events read between frames.
  float keptScaleX = 1, keptScaleY = 1;
  SDL_RenderGetScale(renderer_, &keptScaleX, &keptScaleY);
  int logicalWidth = 0, logicalHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  const bool rescaled = software_ && logicalWidth > 0 && logicalHeight > 0 &&
                        SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 && outputWidth > 0 &&
                        outputHeight > 0 && (outputWidth != logicalWidth || outputHeight != logicalHeight);
  float scale = 1, offsetX = 0, offsetY = 0;
  if (rescaled) {
    // As the renderer letterboxes: the whole width or the whole height, centred.
    scale = std::min(static_cast<float>(outputWidth) / logicalWidth, static_cast<float>(outputHeight) / logicalHeight);
    offsetX = std::floor((outputWidth - std::floor(logicalWidth * scale)) / 2);
    offsetY = std::floor((outputHeight - std::floor(logicalHeight * scale)) / 2);
    SDL_RenderSetScale(renderer_, 1, 1);
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (App::TryCurrent()) {
    for (auto& pass : BuildDrawOrder()) {
      Camera* cam = pass.camera;
      Rect pr = cam->pixelRect();
      // Camera rects count from the bottom of the screen; SDL's from the top.
      SDL_Rect vp{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(height - pr.y - pr.height)),
                  static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
      vp.w = std::min(vp.w, width - vp.x);
      vp.h = std::min(vp.h, height - vp.y);
      if (vp.w <= 0 || vp.h <= 0 || cam->orthographicSize <= 0) continue;
      if (rescaled) {
        auto at = [scale](int v, float offset) { return static_cast<int>(offset + std::lround(v * scale)); };
        const SDL_Rect game = vp;
        vp.x = at(game.x, offsetX);
        vp.y = at(game.y, offsetY);
        vp.w = at(game.x + game.w, offsetX) - vp.x;
        vp.h = at(game.y + game.h, offsetY) - vp.y;
        if (vp.w <= 0 || vp.h <= 0) continue;
      }
      View view{cam->WorldRect(), static_cast<float>(vp.w), static_cast<float>(vp.h)};
      scissor_.reset();
      SDL_RenderSetViewport(renderer_, &vp);
      if (!(view.world.width > 0) || !(view.world.height > 0)) {
        if (cam->clearColor) FillBackground(*cam);
        continue;
      }
          DrawPass(pass, view, vp);
    }
  }
  FlushGeometry();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (rescaled) SDL_RenderSetScale(renderer_, keptScaleX, keptScaleY);
  scissor_.reset();
  for (auto it = textSizes_.begin(); it != textSizes_.end();)
    it = it->second.frame + 1 < frame_ ? textSizes_.erase(it) : std::next(it);
  stats_.picturesMade = store_.picturesMade();
  stats_.textsLaidOut = store_.textsLaidOut();
  store_.EndFrame(LayerBytes());
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (it->second.lastFrame == frame_) {
      ++it;
      continue;
    }
    for (Kept* k : {&it->second.base, &it->second.top})
      if (k->texture) SDL_DestroyTexture(k->texture);
    it = layers_.erase(it);
  }
}

}  // namespace engine
