#include "engine/backend/TextureStore.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/SpriteRasterizer.h"
#include "engine/backend/TextOutline.h"
#include "engine/core/Console.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
constexpr size_t kMaxCachedTexts = 256;
// A picture not drawn for this many frames goes; an animated size leaves many behind.
constexpr uint64_t kPictureFrames = 120;
constexpr size_t kMaxPicturePixels = size_t{16} << 20;  // about 64 MB of pictures at most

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
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

TextureStore::TextureStore(SDL_Renderer* renderer, FontLibrary& fonts, bool keepPixels)
    : renderer_(renderer), fonts_(fonts), keepPixels_(keepPixels) {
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
  picturePixels_ = 0;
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
  if (!source.pixels || width <= 0 || height <= 0 || width > 4096 || height > 4096 || src.w <= 0 || src.h <= 0)
    return nullptr;
  PictureKey key{source.id, src.x, src.y, src.w, src.h, width, height};
  if (keep) {
    if (auto it = pictures_.find(key); it != pictures_.end()) {
      it->second.lastUsed = frame_;
      return &it->second;
    }
  }
  Picture p;
  p.pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect from = src;
  if (!p.pixels || SDL_SoftStretchLinear(source.pixels, &from, p.pixels, nullptr) != 0) {
    Drop(p);
    return nullptr;
  }
  p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!p.texture) {
    Drop(p);
    return nullptr;
  }
  SDL_UpdateTexture(p.texture, nullptr, p.pixels->pixels, p.pixels->pitch);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  p.width = width;
  p.height = height;
  p.lastUsed = frame_;
  ++picturesMade_;
  if (!keep) {
    transientPictures_.push_back(p);
    return &transientPictures_.back();
  }
  picturePixels_ += static_cast<size_t>(width) * height;
  return &(pictures_[key] = p);
}

void TextureStore::EvictTexts() {
  if (texts_.size() <= kMaxCachedTexts) return;
  // Texts not drawn this frame go first; a tweened size makes many short-lived ones.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed + 1 < frame_ || texts_.size() > 4 * kMaxCachedTexts) {
      Drop(it->second);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureStore::EvictPictures() {
  auto erase = [this](auto it) {
    picturePixels_ -= static_cast<size_t>(it->second.width) * it->second.height;
    Drop(it->second);
    return pictures_.erase(it);
  };
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.lastUsed + kPictureFrames < frame_ ? erase(it) : std::next(it);
  while (picturePixels_ > kMaxPicturePixels && !pictures_.empty()) {
    auto oldest = std::min_element(pictures_.begin(), pictures_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    erase(oldest);
  }
}

void TextureStore::EndFrame() {
  for (auto& t : transientTextures_) Drop(*t);
  transientTextures_.clear();
  for (auto& p : transientPictures_) Drop(p);
  transientPictures_.clear();
  picturesMade_ = 0;
  EvictTexts();
  EvictPictures();
  for (auto& t : retired_) Destroy(t);
  retired_.clear();
}

}  // namespace engine
