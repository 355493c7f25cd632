#include "engine/backend/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
SDL_Surface* SurfaceOf(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &image.pixels[static_cast<size_t>(y) * image.width],
                static_cast<size_t>(image.width) * 4);
  SDL_UnlockSurface(s);
  return s;
}

Image ImageOf(SDL_Surface* s) {
  Image img;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return img;
  img.width = conv->w;
  img.height = conv->h;
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  SDL_LockSurface(conv);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width], static_cast<uint8_t*>(conv->pixels) + y * conv->pitch,
                static_cast<size_t>(img.width) * 4);
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return img;
}
}  // namespace

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty() || path.empty()) {
    Console::LogError("Screenshot: nothing to write to \"" + path + "\"");
    return false;
  }
  SDL_Surface* s = SurfaceOf(image);
  if (!s) {
    Console::LogError(std::string("Screenshot: no surface: ") + SDL_GetError());
    return false;
  }
  // A name of this process's own, so two programs picturing the same screen never share one.
  std::string temp = path + "." + std::to_string(getpid()) + ".part";
  bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
  SDL_FreeSurface(s);
  std::error_code ec;
  if (ok) {
    std::filesystem::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(temp, ec);
    Console::LogError("Screenshot: cannot write " + path + ": " + std::string(IMG_GetError()));
  }
  return ok;
}

std::vector<uint8_t> EncodePng(const Image& image) {
  if (image.empty()) {
    Console::LogError("EncodePng: empty image");
    return {};
  }
  SDL_Surface* s = SurfaceOf(image);
  if (!s) {
    Console::LogError(std::string("EncodePng: no surface: ") + SDL_GetError());
    return {};
  }
  // SDL_image writes through an RWops; a fixed buffer of the worst case (raw pixels
  // plus the format's overhead) always holds the result.
  std::vector<uint8_t> buffer(static_cast<size_t>(image.width) * image.height * 4 + image.height * 8 + 4096);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const bool ok = out && IMG_SavePNG_RW(s, out, 0) == 0;
  const Sint64 size = out ? SDL_RWtell(out) : -1;
  if (out) SDL_RWclose(out);
  SDL_FreeSurface(s);
  if (!ok || size <= 0) {
    Console::LogError(std::string("EncodePng: cannot encode: ") + IMG_GetError());
    return {};
  }
  buffer.resize(static_cast<size_t>(size));
  return buffer;
}

Image LoadPng(const std::string& path) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Console::LogError("LoadPng: cannot read " + path + ": " + std::string(IMG_GetError()));
    return {};
  }
  Image img = ImageOf(s);
  SDL_FreeSurface(s);
  return img;
}

namespace {
// Live renderers, newest last: the newest of an App takes its screenshots, and when it
// goes the one before it takes over again (a short-lived capture must not leave the
// App without its screenshot handler).
std::vector<HeadlessRenderer*>& Live() {
  static std::vector<HeadlessRenderer*> live;
  return live;
}
}  // namespace

HeadlessRenderer::HeadlessRenderer(App& app, RenderSavings savings)
    : app_(app), savings_(savings), fonts_(std::make_unique<FontLibrary>()) {
  if (auto map = Resources::TryLoadText("fonts/fonts.json")) fonts_->LoadMap(*map);
  EnsureTarget();
  app_.SetScreenshotHandler([this](const std::string& path) { return Screenshot(path); });
  Live().push_back(this);
}

HeadlessRenderer::~HeadlessRenderer() {
  auto& live = Live();
  std::erase(live, this);
  HeadlessRenderer* previous = nullptr;
  for (HeadlessRenderer* r : live)
    if (&r->app_ == &app_) previous = r;
  if (previous) app_.SetScreenshotHandler([previous](const std::string& path) { return previous->Screenshot(path); });
  else app_.SetScreenshotHandler(nullptr);
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessRenderer::EnsureTarget() {
  int w = std::max(1, app_.screenWidth()), h = std::max(1, app_.screenHeight());
  if (surface_ && surface_->w == w && surface_->h == h) return renderer_ != nullptr;
  painter_.reset();  // its textures belong to the old renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Console::LogError(std::string("HeadlessRenderer: no software renderer: ") + SDL_GetError());
    return false;
  }
  painter_ = std::make_unique<Painter>(renderer_, *fonts_, savings_, app_.config().drawCacheBytes);
  return true;
}

bool HeadlessRenderer::Render() {
  if (!EnsureTarget()) return false;
  painter_->DrawFrame(surface_->w, surface_->h);
  SDL_RenderPresent(renderer_);
  return true;
}

Image HeadlessRenderer::Capture() {
  if (!Render()) return {};
  Image img = ImageOf(surface_);
  // Everything on screen is opaque; the surface's alpha is bookkeeping of blending.
  for (auto& p : img.pixels) p |= 0xFF000000u;
  return img;
}

bool HeadlessRenderer::Screenshot(const std::string& path) {
  Image img = Capture();
  if (img.empty()) return false;
  return SavePng(img, path);
}

}  // namespace engine
