#pragma once
// Draws what the cameras see onto an SDL renderer: the one draw path of both back
// ends (window and offscreen), so a screenshot shows what the window shows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteCollection.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class SpriteRenderer;
class TextMesh;
class MeshRenderer;
class ParticleEmitter;
class SkeletonAnimation;
struct SpriteQuad;

class Painter {
 public:
  struct Stats {
    int directCopies = 0;    // axis-aligned quads drawn by a plain copy
    int geometryCalls = 0;   // batches through the general triangle path
    int texts = 0;
    int placeholders = 0;    // sprites drawn as "missing"
  };

  Painter(SDL_Renderer* renderer, FontLibrary& fonts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the target and draws every camera's pass; the target is width x height.
  void DrawFrame(int width, int height);
  const Stats& stats() const { return stats_; }
  // Drops every cached texture (sprites, texts); they are remade on next use.
  void ClearCaches();

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    const void* source = nullptr;  // the sprite definition it was made from
    uint64_t lastUsed = 0;
  };
  struct View {
    Rect world;   // what the camera sees, world units
    float width, height;  // viewport in pixels
    float ToX(float wx) const { return (wx - world.x) / world.width * width; }
    float ToY(float wy) const { return (1 - (wy - world.y) / world.height) * height; }
    float pixelsPerUnit() const { return height / world.height; }
  };

  Texture* Upload(Texture& slot, const struct Image& image);
  Texture* SpriteTexture(const std::string& collection, const std::string& name, const SpriteDef*& def,
                         float& pixelsPerUnit);
  Texture* TextTexture(const TextMesh& text, int px, int wrapPx);
  Texture* DotTexture();

  void DrawQuads(Texture* tex, const std::vector<SpriteQuad>& quads, const Affine2D& m, Color color,
                 const View& view);
  void DrawSprite(const SpriteRenderer& sprite, const View& view);
  void DrawText(const TextMesh& text, const View& view);
  void DrawMesh(const MeshRenderer& mesh, const View& view);
  void DrawParticles(const ParticleEmitter& particles, const View& view);
  void DrawSkeleton(const SkeletonAnimation& skeleton, const View& view);
  void Evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::string, Texture> sprites_;
  std::map<std::string, Texture> texts_;
  Texture placeholder_, dot_;
  SpriteDef placeholderDef_;
  uint64_t frame_ = 0;
  uint64_t spriteGeneration_ = 0;
  Stats stats_;
};

}  // namespace engine
