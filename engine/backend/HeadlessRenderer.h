#pragma once
// Offscreen drawing with SDL's software renderer into a surface: needs no display.
// While alive it is the App's screenshot handler, so App::Screenshot(path) renders the
// current frame and writes it as a PNG; when it goes, an older one of the same App
// takes the job back. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/Image.h"
#include "engine/backend/Painter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class App;

class HeadlessRenderer {
 public:
  explicit HeadlessRenderer(App& app, RenderSavings savings = {});
  ~HeadlessRenderer();
  HeadlessRenderer(const HeadlessRenderer&) = delete;
  HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Draws the scene as it stands at the App's screen size.
  bool Render();
  // Render, then the pixels.
  Image Capture();
  // Render, then write a PNG: to a temporary file first and renamed into place, so a
  // crash never leaves half a picture under `path`.
  bool Screenshot(const std::string& path);

  Painter* painter() { return painter_.get(); }
  FontLibrary& fonts() { return *fonts_; }

 private:
  bool EnsureTarget();

  App& app_;
  RenderSavings savings_;
  std::unique_ptr<FontLibrary> fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

// Writes an image as a PNG through a temporary file; false (logged) on failure.
bool SavePng(const Image& image, const std::string& path);
// Reads a PNG back; an empty image (logged) when it cannot.
Image LoadPng(const std::string& path);
// The image as PNG file bytes; empty (logged) for an empty image or when encoding fails.
std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace engine
