#include "engine/backend/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/SpriteRasterizer.h"
#include "engine/backend/StretchedPart.h"
#include "engine/backend/TextOutline.h"
#include "engine/core/Console.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
size_t BytesOf(int width, int height, bool texture, bool pixels) {
  return static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)) * 4 *
         ((texture ? 1 : 0) + (pixels ? 1 : 0));
}

SDL_Surface* SurfaceCopy(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                &image.pixels[static_cast<size_t>(y) * image.width], static_cast<size_t>(image.width) * 4);
  return s;
}
}  // namespace

size_t TextureStore::PictureKeyHash::operator()(const PictureKey& k) const {
  uint64_t h = k.texture * 0x9E3779B97F4A7C15ull;
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.partX, k.partY, k.partWidth, k.partHeight}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

TextureStore::TextureStore(SDL_Renderer* renderer, FontLibrary& fonts, bool keepPixels, size_t budget)
    : renderer_(renderer), fonts_(fonts), keepPixels_(keepPixels), budget_(budget) {
  placeholderDef_.name = "(missing)";
  placeholderDef_.width = placeholderDef_.height = 64;
}

TextureStore::~TextureStore() { Clear(); }

void TextureStore::Drop(Texture& t) {
  // Triangles queued earlier in the frame may still name the texture; it goes at the end.
  if (t.texture || t.pixels) retired_.push_back(t);
  t = Texture{};
}

void TextureStore::Destroy(Texture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.pixels) SDL_FreeSurface(t.pixels);
  t = Texture{};
}

void TextureStore::Drop(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.pixels) SDL_FreeSurface(p.pixels);
  p = Picture{};
}

void TextureStore::Clear() {
  for (auto& [k, t] : sprites_) Drop(t);
  for (auto& [k, t] : texts_) Drop(t);
  sprites_.clear();
  texts_.clear();
  Drop(placeholder_);
  Drop(dot_);
  for (auto& t : transientTextures_) Drop(*t);
  transientTextures_.clear();
  for (auto& t : retired_) Destroy(t);
  retired_.clear();
  for (auto& [k, p] : pictures_) Drop(p);
  pictures_.clear();
  for (auto& p : transientPictures_) Drop(p);
  transientPictures_.clear();
  madeThisFrame_.clear();
  asked_.clear();
}

TextureStore::Texture* TextureStore::Upload(Texture& slot, const Image& image) {
  Drop(slot);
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
  slot.pixels = keepPixels_ ? SurfaceCopy(image) : nullptr;
  slot.width = image.width;
  slot.height = image.height;
  slot.id = nextId_++;
  slot.lastUsed = frame_;
  return &slot;
}

TextureStore::Found TextureStore::Sprite(const std::string& collection, const std::string& name) {
  auto found = SpriteLibrary::Current().Find(collection, name);
  if (!found) {
    if (!placeholder_.texture) Upload(placeholder_, SpriteRasterizer::Placeholder(64, 64));
    return {placeholder_.texture ? &placeholder_ : nullptr, &placeholderDef_, 64, true};
  }
  if (uint64_t gen = SpriteLibrary::Current().generation(); gen != spriteGeneration_) {
    for (auto& [k, t] : sprites_) Drop(t);
    sprites_.clear();
    spriteGeneration_ = gen;
  }
  Texture& slot = sprites_[found.collection->name() + "/" + name];
  if (!slot.texture || slot.source != found.sprite) {
    if (!Upload(slot, SpriteRasterizer::Rasterize(*found.sprite, *found.collection)))
      return {nullptr, found.sprite, found.collection->pixelsPerUnit(), false};
    slot.source = found.sprite;
  }
  slot.lastUsed = frame_;
  return {&slot, found.sprite, found.collection->pixelsPerUnit(), false};
}

namespace {
bool Bold(const TextMesh& text) { return text.sharedMaterial() && text.sharedMaterial()->bold; }
}  // namespace

TextureStore::Texture* TextureStore::Text(const TextMesh& text, int px, int wrapPx, bool keep) {
  return TextLook(text, px, wrapPx, 0, keep);
}

TextureStore::Texture* TextureStore::TextOutline(const TextMesh& text, int px, int wrapPx, int radius, bool keep) {
  return radius > 0 ? TextLook(text, px, wrapPx, radius, keep) : nullptr;
}

TextureStore::Texture* TextureStore::TextLook(const TextMesh& text, int px, int wrapPx, int outline, bool keep) {
  const bool bold = Bold(text);
  auto render = [&] {
    ++textsLaidOut_;
    Image laidOut = fonts_.Render(text.font, px, text.text, wrapPx, text.alignment, text.lineSpacing, bold);
    return outline > 0 ? OutlineMask(laidOut, outline) : laidOut;
  };
  if (!keep) {
    transientTextures_.push_back(std::make_unique<Texture>());
    return Upload(*transientTextures_.back(), render());
  }
  std::string key = text.font + '\x1f' + std::to_string(px) + '\x1f' + std::to_string(wrapPx) + '\x1f' +
                    std::to_string(static_cast<int>(text.alignment)) + '\x1f' + std::to_string(text.lineSpacing) +
                    '\x1f' + (bold ? "b" : "") + std::to_string(outline) + '\x1f' + text.text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Texture& slot = texts_[key];
  Upload(slot, render());
  slot.lastUsed = frame_;
  return slot.texture ? &slot : nullptr;
}

TextureStore::Texture* TextureStore::Dot() {
  if (!dot_.texture) Upload(dot_, SpriteRasterizer::Dot(32));
  return dot_.texture ? &dot_ : nullptr;
}

TextureStore::Picture* TextureStore::PictureOf(Texture& source, const SDL_Rect& src, int width, int height,
                                               bool keep) {
  return Make(source, src, width, height, SDL_Rect{0, 0, width, height}, keep);
}

TextureStore::Picture* TextureStore::PartOf(Texture& source, const SDL_Rect& src, int width, int height,
                                            const SDL_Rect& part, bool keep) {
  return Make(source, src, width, height, part, keep);
}

bool TextureStore::Settled(const PictureKey& key) {
  Asked& asked = asked_[key];
  if (asked.last != frame_) {
    asked.before = asked.last;
    asked.last = frame_;
  }
  return asked.before != 0 && asked.before + 1 == frame_;
}

TextureStore::Picture* TextureStore::Make(Texture& source, const SDL_Rect& src, int width, int height,
                                          const SDL_Rect& part, bool keep) {
  if (!source.pixels || width <= 0 || height <= 0 || src.w <= 0 || src.h <= 0 || part.w <= 0 || part.h <= 0 ||
      part.w > 4096 || part.h > 4096)
    return nullptr;
  const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
  PictureKey key{source.id, src.x, src.y, src.w, src.h, width, height, part.x, part.y, part.w, part.h};
  if (keep) {
    if (auto it = pictures_.find(key); it != pictures_.end()) {
      it->second.lastUsed = frame_;
      return &it->second;
    }
    keep = Settled(key);
  }
  if (!keep)
    if (auto it = madeThisFrame_.find(key); it != madeThisFrame_.end()) return it->second;
  Picture p;
  p.pixels = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!p.pixels) return nullptr;
  if (whole) {
    SDL_Rect from = src;
    if (SDL_SoftStretchLinear(source.pixels, &from, p.pixels, nullptr) != 0) {
      Drop(p);
      return nullptr;
    }
  } else {
    const PixelsView view{static_cast<const uint32_t*>(source.pixels->pixels), source.pixels->w, source.pixels->h,
                          source.pixels->pitch / 4};
    if (!StretchedPart(view, {src.x, src.y, src.w, src.h}, width, height, {part.x, part.y, part.w, part.h},
                       stretched_)) {
      Drop(p);
      return nullptr;
    }
    for (int y = 0; y < part.h; ++y)
      std::memcpy(static_cast<uint8_t*>(p.pixels->pixels) + static_cast<size_t>(y) * p.pixels->pitch,
                  &stretched_[static_cast<size_t>(y) * part.w], static_cast<size_t>(part.w) * 4);
  }
  p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, part.w, part.h);
  if (!p.texture) {
    Drop(p);
    return nullptr;
  }
  SDL_UpdateTexture(p.texture, nullptr, p.pixels->pixels, p.pixels->pitch);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  if (!whole) {  // only whole pictures are turned from their pixels
    SDL_FreeSurface(p.pixels);
    p.pixels = nullptr;
  }
  p.width = part.w;
  p.height = part.h;
  p.lastUsed = frame_;
  ++picturesMade_;
  if (!keep) {
    transientPictures_.push_back(p);
    return madeThisFrame_[key] = &transientPictures_.back();
  }
  return &(pictures_[key] = p);
}

size_t TextureStore::keptBytes() const {
  size_t total = 0;
  for (const auto* kept : {&sprites_, &texts_})
    for (const auto& [k, t] : *kept) total += BytesOf(t.width, t.height, t.texture, t.pixels);
  for (const auto& [k, p] : pictures_) total += BytesOf(p.width, p.height, p.texture, p.pixels);
  return total;
}

void TextureStore::Evict(size_t otherBytes) {
  size_t total = keptBytes() + otherBytes;
  if (total <= budget_) return;
  // What this frame drew stays: dropping it would make it again next frame, every frame.
  struct Candidate {
    uint64_t lastUsed;
    size_t bytes;
    std::map<std::string, Texture>* textures;
    std::string name;
    PictureKey picture;
  };
  std::vector<Candidate> candidates;
  for (auto* kept : {&sprites_, &texts_})
    for (const auto& [k, t] : *kept)
      if (t.lastUsed < frame_) candidates.push_back({t.lastUsed, BytesOf(t.width, t.height, t.texture, t.pixels), kept, k, {}});
  for (const auto& [k, p] : pictures_)
    if (p.lastUsed < frame_) candidates.push_back({p.lastUsed, BytesOf(p.width, p.height, p.texture, p.pixels), nullptr, {}, k});
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
  if (!evicted_ && !candidates.empty()) {
    evicted_ = true;
    Console::Log("Painter: what is kept for drawing reached its budget of " + std::to_string(budget_ >> 20) +
                 " MB; what was drawn longest ago goes first");
  }
  for (const Candidate& c : candidates) {
    if (total <= budget_) break;
    total -= std::min(total, c.bytes);
    if (c.textures) {
      auto it = c.textures->find(c.name);
      Drop(it->second);
      c.textures->erase(it);
    } else {
      auto it = pictures_.find(c.picture);
      Drop(it->second);
      pictures_.erase(it);
    }
  }
}

void TextureStore::EndFrame(size_t otherBytes) {
  for (auto& t : transientTextures_) Drop(*t);
  transientTextures_.clear();
  for (auto& p : transientPictures_) Drop(p);
  transientPictures_.clear();
  madeThisFrame_.clear();
  picturesMade_ = 0;
  textsLaidOut_ = 0;
  for (auto it = asked_.begin(); it != asked_.end();) it = it->second.last + 1 < frame_ ? asked_.erase(it) : std::next(it);
  Evict(otherBytes);
  for (auto& t : retired_) Destroy(t);
  retired_.clear();
}

}  // namespace engine
