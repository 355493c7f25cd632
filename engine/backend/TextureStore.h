#pragma once
// The textures a painter draws from: sprites rasterised from their recipes (made once,
// remade when their collection is replaced), laid-out texts, the particle dot and the
// missing-sprite checker; and pictures of any of them made at the size they are drawn.
//
// On a software renderer a scaled copy resamples its texture every frame. A picture made
// once at the drawn size turns that into a plain copy. Pictures are resampled with the
// renderer's own linear filter, the one its scaled copies use, so a copy of a picture
// shows the same pixels as the scaled copy it replaces.
//
// Everything kept (sprites, texts, pictures, and what the painter reports it keeps
// besides) shares one budget in bytes; when it is passed, what was drawn longest ago goes
// first, and is made again when next drawn.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/Image.h"
#include "engine/render/SpriteCollection.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class TextMesh;

class TextureStore {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // a copy in memory, the source of pictures
    int width = 0, height = 0;
    uint64_t id = 0;                // never reused, so a picture cannot outlive its source unseen
    const void* source = nullptr;   // the sprite definition it was made from
    uint64_t lastUsed = 0;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  struct Found {
    Texture* texture = nullptr;
    const SpriteDef* sprite = nullptr;
    float pixelsPerUnit = 100;
    bool placeholder = false;
  };

  static constexpr size_t kDefaultBudget = size_t{64} << 20;

  // `keepPixels`: keep a copy of every texture in memory, so that pictures can be made.
  // `budget`: bytes kept at most, beyond what one frame itself draws from.
  TextureStore(SDL_Renderer* renderer, FontLibrary& fonts, bool keepPixels, size_t budget = kDefaultBudget);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  void BeginFrame(uint64_t frame) { frame_ = frame; }
  // Frees what this frame made for itself alone, then, while what is kept and `otherBytes`
  // (kept by the caller) pass the budget, what was drawn longest ago.
  void EndFrame(size_t otherBytes = 0);
  size_t keptBytes() const;
  size_t budget() const { return budget_; }
  void Clear();

  // The sprite's texture; the checker (counted as a placeholder) when the name is missing.
  Found Sprite(const std::string& collection, const std::string& name);
  // The text laid out at `px` pixels a line. `keep`: kept until its string, font or size
  // changes; otherwise made for this frame only.
  // Bold when the text's material asks for it.
  Texture* Text(const TextMesh& text, int px, int wrapPx, bool keep);
  // The same text's outline mask, `radius` pixels larger on every side (see TextOutline).
  Texture* TextOutline(const TextMesh& text, int px, int wrapPx, int radius, bool keep);
  Texture* Dot();

  // `source`'s texels `src` resampled to width x height; nullptr when it cannot be made.
  // `keep`: kept for the frames to come, once the same size is asked for in two frames
  // running (a size that changes every frame would fill the store with sizes never seen
  // again); otherwise made for this frame only.
  Picture* PictureOf(Texture& source, const SDL_Rect& src, int width, int height, bool keep);
  // The part `part` (inside width x height) of that picture, made without the rest.
  Picture* PartOf(Texture& source, const SDL_Rect& src, int width, int height, const SDL_Rect& part, bool keep);
  int picturesMade() const { return picturesMade_; }
  int textsLaidOut() const { return textsLaidOut_; }  // this frame

 private:
  struct PictureKey {
    uint64_t texture;
    int x, y, w, h, width, height;
    int partX, partY, partWidth, partHeight;
    bool operator==(const PictureKey&) const = default;
  };
  struct PictureKeyHash {
    size_t operator()(const PictureKey& k) const;
  };

  Texture* TextLook(const TextMesh& text, int px, int wrapPx, int outline, bool keep);
  Texture* Upload(Texture& slot, const Image& image);
  void Drop(Texture& t);  // at the end of the frame
  static void Destroy(Texture& t);
  static void Drop(Picture& p);
  Picture* Make(Texture& source, const SDL_Rect& src, int width, int height, const SDL_Rect& part, bool keep);
  // Whether this size of the picture was asked for in the frame before, too.
  bool Settled(const PictureKey& key);
  void Evict(size_t otherBytes);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  bool keepPixels_;
  uint64_t frame_ = 0;
  uint64_t nextId_ = 1;
  uint64_t spriteGeneration_ = 0;
  std::map<std::string, Texture> sprites_;
  std::map<std::string, Texture> texts_;
  Texture placeholder_, dot_;
  SpriteDef placeholderDef_;
  std::vector<std::unique_ptr<Texture>> transientTextures_;
  std::vector<Texture> retired_;
  std::unordered_map<PictureKey, Picture, PictureKeyHash> pictures_;
  std::deque<Picture> transientPictures_;  // stable addresses while the frame adds more
  struct Asked {
    uint64_t before = 0, last = 0;  // the last two frames that asked for a picture
  };
  std::unordered_map<PictureKey, Asked, PictureKeyHash> asked_;
  std::unordered_map<PictureKey, Picture*, PictureKeyHash> madeThisFrame_;  // of transientPictures_  // the frame each picture was last asked for
  std::vector<uint32_t> stretched_;
  size_t budget_;
  bool evicted_ = false;  // said once
  int picturesMade_ = 0;
  int textsLaidOut_ = 0;
};

}  // namespace engine
