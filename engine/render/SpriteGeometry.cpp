#include "engine/render/SpriteGeometry.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kMaxTiles = 4096;  // a tiny tile over a huge area must not exhaust memory

void AddCell(std::vector<SpriteQuad>& out, float x0, float x1, float y0, float y1, float u0, float u1, float vTop,
             float vBottom) {
  if (x1 - x0 <= 1e-6f || y1 - y0 <= 1e-6f) return;
  out.push_back({{x0, y0}, {x1, y1}, {u0, vTop, u1 - u0, vBottom - vTop}});
}

// Keeps the part of q inside [lo, hi], with texture coordinates cut to match.
bool Clip(SpriteQuad& q, Vec2 lo, Vec2 hi) {
  float x0 = std::max(q.min.x, lo.x), x1 = std::min(q.max.x, hi.x);
  float y0 = std::max(q.min.y, lo.y), y1 = std::min(q.max.y, hi.y);
  if (x1 - x0 <= 1e-6f || y1 - y0 <= 1e-6f) return false;
  float w = q.max.x - q.min.x, h = q.max.y - q.min.y;
  float ua = q.uv.x + (x0 - q.min.x) / w * q.uv.width;
  float ub = q.uv.x + (x1 - q.min.x) / w * q.uv.width;
  float va = q.uv.y + (q.max.y - y1) / h * q.uv.height;
  float vb = q.uv.y + (q.max.y - y0) / h * q.uv.height;
  q = {{x0, y0}, {x1, y1}, {ua, va, ub - ua, vb - va}};
  return true;
}
}  // namespace

Vec2 SpriteWorldSize(const SpriteRenderer& r, const SpriteDef& sprite, float ppu) {
  if (r.pixelsPerUnit > 0) ppu = r.pixelsPerUnit;
  if (ppu <= 0) ppu = 100;
  Vec2 own{sprite.width / ppu, sprite.height / ppu};
  return {r.size.x > 0 ? r.size.x : own.x, r.size.y > 0 ? r.size.y : own.y};
}

std::vector<SpriteQuad> BuildSpriteQuads(const SpriteRenderer& r, const SpriteDef& sprite, float ppu) {
  if (r.pixelsPerUnit > 0) ppu = r.pixelsPerUnit;
  if (ppu <= 0) ppu = 100;
  std::vector<SpriteQuad> quads;
  Vec2 size = SpriteWorldSize(r, sprite, ppu);
  float W = size.x, H = size.y;
  if (!(W > 0) || !(H > 0)) return quads;
  float pw = static_cast<float>(sprite.width), ph = static_cast<float>(sprite.height);

  switch (r.drawMode) {
    case SpriteRenderer::DrawMode::Simple:
      AddCell(quads, 0, W, 0, H, 0, 1, 0, 1);
      break;
    case SpriteRenderer::DrawMode::Sliced: {
      float l = std::min(sprite.border[0], pw), b = std::min(sprite.border[1], ph);
      float rr = std::min(sprite.border[2], pw - l), t = std::min(sprite.border[3], ph - b);
      float wl = l / ppu, wr = rr / ppu, wb = b / ppu, wt = t / ppu;
      // Corners shrink together when the sprite is drawn smaller than its borders.
      if (wl + wr > W) { float k = W / (wl + wr); wl *= k; wr *= k; }
      if (wb + wt > H) { float k = H / (wb + wt); wb *= k; wt *= k; }
      float xs[4] = {0, wl, W - wr, W}, us[4] = {0, l / pw, 1 - rr / pw, 1};
      float ys[4] = {0, wb, H - wt, H}, vs[4] = {1, 1 - b / ph, t / ph, 0};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) AddCell(quads, xs[i], xs[i + 1], ys[j], ys[j + 1], us[i], us[i + 1], vs[j + 1], vs[j]);
      break;
    }
    case SpriteRenderer::DrawMode::Tiled: {
      float tw = pw / ppu, th = ph / ppu;
      if (r.size.x > 0 && r.size.y > 0 && tw > 0 && th > 0 &&
          static_cast<double>(W / tw + 1) * static_cast<double>(H / th + 1) > kMaxTiles) {
        // Too many tiles to draw one by one: stretch one instead of running away.
        AddCell(quads, 0, W, 0, H, 0, 1, 0, 1);
        break;
      }
      for (float y = 0; y < H - 1e-6f; y += th) {
        float y1 = std::min(y + th, H), fy = (y1 - y) / th;
        for (float x = 0; x < W - 1e-6f; x += tw) {
          float x1 = std::min(x + tw, W), fx = (x1 - x) / tw;
          AddCell(quads, x, x1, y, y1, 0, fx, 1 - fy, 1);
        }
      }
      break;
    }
  }

  Rect c = r.clipRect;
  Vec2 lo{Clamp01(c.x) * W, Clamp01(c.y) * H}, hi{Clamp01(c.x + c.width) * W, Clamp01(c.y + c.height) * H};
  std::vector<SpriteQuad> kept;
  kept.reserve(quads.size());
  for (auto q : quads)
    if (Clip(q, lo, hi)) kept.push_back(q);

  Vec2 offset{-r.anchor.x * W, -r.anchor.y * H};
  for (auto& q : kept) {
    if (r.flipX) {
      float a = W - q.max.x, b = W - q.min.x;
      q.min.x = a; q.max.x = b;
      q.uv.x += q.uv.width; q.uv.width = -q.uv.width;
    }
    if (r.flipY) {
      float a = H - q.max.y, b = H - q.min.y;
      q.min.y = a; q.max.y = b;
      q.uv.y += q.uv.height; q.uv.height = -q.uv.height;
    }
    q.min += offset;
    q.max += offset;
  }
  return kept;
}

}  // namespace engine
