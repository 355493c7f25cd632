// ninefold: the game's entry point. Parses the command line and runs the main loop.
// For now it shows a demo board; the game's scenes take its place.
#include <cstdio>
#include <string>

#include "engine/backend/GameRunner.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

void BuildDemoScene() {
  using namespace engine;
  Object* camObj = Object::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = {0.42f, 0.33f, 0.62f, 1};

  Object* board = Object::Create("Board");
  board->transform().SetPosition({0, -0.6f, 0});
  Object* back = Object::Create("Back", board);
  back->transform().SetLocalPosition({0, 0, 1});
  auto* panel = back->AddComponent<SpriteRenderer>();
  panel->SetSprite("ui", "panel");
  panel->drawMode = SpriteRenderer::DrawMode::Sliced;
  panel->size = {8.4f, 8.4f};

  const char* jewels[] = {"block_blue", "block_red", "block_purple", "block_yellow", "block_green", "block_orange"};
  const float cell = 0.86f;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      float px = cell * (x - 4), py = cell * (y - 4);
      Object* tile = Object::Create("Cell", board);
      tile->transform().SetLocalPosition({px, py, -0.001f * x - 0.01f * y});
      auto* t = tile->AddComponent<SpriteRenderer>();
      t->SetSprite("board", (x + y) % 2 ? "cell_a" : "cell_b");
      t->size = {cell, cell};
      Object* block = Object::Create("Block", board);
      block->transform().SetLocalPosition({px, py, -0.5f - 0.01f * y});
      auto* b = block->AddComponent<SpriteRenderer>();
      b->SetSprite("board", jewels[Random::Range(0, 6)]);
      b->size = {cell * 0.92f, cell * 0.92f};
    }

  Object* title = Object::Create("Title");
  title->transform().SetPosition({0, 5.6f, -1});
  auto* text = title->AddComponent<TextMesh>();
  text->text = "ninefold";
  text->font = "Sans Bold";
  text->size = 1.2f;
  Object* banner = Object::Create("Banner");
  banner->transform().SetPosition({0, -6.4f, -1});
  auto* b = banner->AddComponent<SpriteRenderer>();
  b->SetSprite("ui", "img_nice");
  b->size = {4.8f, 1.5f};
}

}  // namespace

int main(int argc, char** argv) {
  engine::RunOptions options;
  std::string error;
  if (!engine::ParseRunOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "ninefold: %s\nusage: ninefold [--headless] [--frames N] [--screenshot FILE] [--fps N] [--no-vsync]\n",
                 error.c_str());
    return 2;
  }
  engine::AppConfig config;
  config.headless = options.headless;
  config.assetsRoot = NINEFOLD_ASSETS_DIR;
  config.generatedAssetsRoot = NINEFOLD_GENERATED_ASSETS_DIR;
  engine::App app(config);
  BuildDemoScene();
  return engine::RunGame(app, options);
}
