#pragma once
// Draws what the cameras see onto an SDL renderer: the one draw path of both back ends
// (window and offscreen), so a screenshot shows what the window shows.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextureStore.h"
#include "engine/core/Math.h"
#include "engine/render/DrawOrder.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;
class TextMesh;
class MeshRenderer;
class ParticleEmitter;
class SkeletonAnimation;
struct SpriteQuad;

// The work a frame may save from the frames before it. Every saving keeps the picture
// (within rounding); turning them all off is the plain yardstick of what they save.
struct RenderSavings {
  bool drawSizeSprites = true;  // pictures made at the size they are drawn, not resampled each frame
  bool staticLayers = true;     // the unchanged back of a camera's view kept as one picture
  bool batchGeometry = true;    // triangles of one texture drawn in one call
  bool cachedTexts = true;      // texts kept until their string, font or size changes
  static RenderSavings None() { return {false, false, false, false}; }
};

class Painter {
 public:
  struct Stats {
    int directCopies = 0;    // axis-aligned quads drawn by a plain copy
    int geometryCalls = 0;   // batches through the general triangle path
    int turnedQuads = 0;     // turned quads drawn by the processor (software renderers)
    int texts = 0;
    int placeholders = 0;    // sprites drawn as "missing"
    int staticItems = 0;     // renderers drawn from a kept picture of the view's back
    int picturesMade = 0;    // pictures made at a new drawn size
    int textsLaidOut = 0;    // texts (and outlines) laid out afresh
  };

  // `keptBytes`: the budget of everything it keeps from frame to frame.
  Painter(SDL_Renderer* renderer, FontLibrary& fonts, RenderSavings savings = {},
          size_t keptBytes = TextureStore::kDefaultBudget);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the target and draws every camera's pass; the target is width x height.
  void DrawFrame(int width, int height);
  const Stats& stats() const { return stats_; }
  // Bytes kept from frame to frame: textures, pictures and kept backgrounds.
  size_t keptBytes() const { return store_.keptBytes() + LayerBytes(); }
  // Drops every cached texture and kept picture; they are remade on next use.
  void ClearCaches();

 private:
  using Texture = TextureStore::Texture;
  struct View {
    Rect world;   // what the camera sees, world units
    float width, height;  // viewport in pixels
    float ToX(float wx) const { return (wx - world.x) / world.width * width; }
    float ToY(float wy) const { return (1 - (wy - world.y) / world.height) * height; }
    float pixelsPerUnit() const { return height / world.height; }
  };
  // The back of one camera's view, kept as pictures while it does not change: `top`
  // holds every renderer from the first that did not change since the frame before,
  // `base` those that have not changed for a while. When something in `top` changes,
  // `top` is made again from `base` instead of from nothing.
  struct Kept {
    SDL_Texture* texture = nullptr;
    size_t covered = 0;  // items of the pass it holds, from the first
  };
  struct Fingerprint {
    const Renderer* renderer;
    uint64_t value;
    uint64_t since;  // the frame it last changed in
  };
  struct StaticLayer {
    Kept base, top;
    int width = 0, height = 0;
    uint64_t viewKey = 0;
    std::vector<Fingerprint> previous;
    uint64_t lastFrame = 0;
  };
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool textured = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  void DrawPass(const CameraPass& pass, const View& view, const SDL_Rect& viewport);
  size_t DrawStaticLayer(const CameraPass& pass, const View& view, const SDL_Rect& viewport);
  // Draws items [from, to) into `kept`, over `start` (a kept picture), or over the
  // camera's background when `start` is null or `kept` itself.
  bool Extend(StaticLayer& layer, Kept& kept, const Kept* start, const CameraPass& pass, size_t to, const View& view);
  void DrawItems(const std::vector<DrawItem>& items, size_t from, size_t to, const View& view,
                 const SDL_Rect& bounds);
  void FillBackground(const Camera& camera);

  void DrawQuads(Texture* tex, const std::vector<SpriteQuad>& quads, const Affine2D& m, Color color,
                 const View& view);
  bool DrawDirect(Texture& tex, const SDL_Rect& src, const SDL_FRect& dst, Color color);
  bool DrawTurned(Texture& tex, const SpriteQuad& q, const Affine2D& m, Color color, const View& view);
  bool UploadScratch(int width, int height);  // a streaming texture at least this large
  void DrawSprite(const SpriteRenderer& sprite, const View& view);
  void DrawText(const TextMesh& text, const View& view);
  // The pixel size a text is laid out at when it is drawn `wanted` pixels high.
  int TextPixels(const TextMesh& text, float wanted);
  // False when the text cannot reach the scissor, wherever its glyphs fall.
  bool MayShow(const TextMesh& text, const Affine2D& m, const View& view) const;
  void DrawMesh(const MeshRenderer& mesh, const View& view);
  void DrawParticles(const ParticleEmitter& particles, const View& view);
  void DrawSkeleton(const SkeletonAnimation& skeleton, const View& view);
  Texture* SpriteTexture(const std::string& collection, const std::string& name, const SpriteDef*& def,
                         float& pixelsPerUnit);

  // Queues triangles; consecutive ones of one texture go in one call when batching.
  void AddGeometry(Texture* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  void FlushGeometry();
  void SetScissor(const SDL_Rect& rect);
  size_t LayerBytes() const;

  SDL_Renderer* renderer_;
  RenderSavings savings_;
  bool software_ = false;
  bool targets_ = false;  // the renderer can draw into textures
  TextureStore store_;
  std::map<int, StaticLayer> layers_;  // by camera instance id
  Batch batch_;
  SDL_Texture* scratch_ = nullptr;  // where turned quads are uploaded
  int scratchWidth_ = 0, scratchHeight_ = 0;
  std::vector<uint32_t> turned_;
  std::unique_ptr<SDL_Rect> scissor_;
  uint64_t frame_ = 0;
  struct TextSize {
    int pixels;
    uint64_t frame;    // last drawn
    uint64_t changed;  // when its size last changed
  };
  std::unordered_map<const TextMesh*, TextSize> textSizes_;
  Stats stats_;
};

}  // namespace engine
