#pragma once
// A headless board for view tests: the view templates, a camera over the board, a grid
// object the views hang under, and a controller object that records the tap messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/BoardTypes.h"
#include "src/board/core/Coordinate.h"
#include "src/board/view/BlockHandler.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/data/CellInfo.h"
#include "src/foundation/pool/Pool.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/scene/Widget.h"

namespace board::test {

class TapRecorder : public engine::Component {
 public:
  std::vector<std::pair<std::string, BlockHandler*>> got;
  void Awake() override {
    Handle("TouchDownBlock", &TapRecorder::Down);
    Handle("TouchUpBlock", &TapRecorder::Up);
    Handle("TouchBlock", &TapRecorder::Tap);
  }
  void Down(BlockHandler* b) { got.emplace_back("TouchDownBlock", b); }
  void Up(BlockHandler* b) { got.emplace_back("TouchUpBlock", b); }
  void Tap(BlockHandler* b) { got.emplace_back("TouchBlock", b); }
};

inline Data::BlockInfo Block(BlockType type, BlockColor color = BlockColor::RED, int32_t detail = 0, int32_t life = 0) {
  return Data::BlockInfo(static_cast<int32_t>(type), detail, life, static_cast<int32_t>(color));
}
inline Data::BlockInfo Blocker(BlockBlocker kind, int32_t life = 0, BlockColor color = BlockColor::RED) {
  return Block(BlockType::BLOCKER, color, static_cast<int32_t>(kind), life);
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(1.0 / 60.0); }
  void TearDown() override {
    app.reset();
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    SvcModule::TLPool::Pool::ResetForTesting();
  }

  // A fresh App stepping `frameDelta` seconds a frame.
  void Start(double frameDelta) {
    app.reset();
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    SvcModule::TLPool::Pool::ResetForTesting();
    engine::test::TestAppOptions options;
    options.frameDelta = frameDelta;
    app = std::make_unique<engine::test::TestApp>(options);
    ViewTemplates::Register();
    Coordinate::sizeX = 1;
    Coordinate::sizeY = 1;
    for (const char* clip : {"stack", "silvercups", "specialshow"}) {
      auto c = std::make_shared<engine::AudioClip>();
      c->name = clip;
      c->samples.assign(4410, 0);
      audio().AddClip(clip, c);
    }
    engine::Object* cam = engine::Object::Create("cam");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -20});
    cam->AddComponent<engine::Camera>()->orthographicSize = 6;
    grid = engine::Object::Create("grid");
    ctrl = engine::Object::Create("ctrl");
    taps = ctrl->AddComponent<TapRecorder>();
  }

  engine::test::TestApp& t() { return *app; }
  engine::AudioService& audio() { return app->app().Service<engine::AudioService>(); }
  int Played(const std::string& clip) { return audio().PlayCount(clip); }

  // Places a view the way the board does: under the grid, at the cell, drawn by row.
  BlockHandler* MakeBlock(const Data::BlockInfo& info, Point cell = {4, 4},
                          std::vector<int32_t> rate = {1, 1, 1, 1, 1, 1}, bool isEdit = false) {
    BlockHandler* b = scene::Widget::Create<BlockHandler>();
    if (!b) return nullptr;
    engine::Transform& tr = b->transform();
    tr.SetParent(&grid->transform(), false);
    engine::Vec3 at = Coordinate::PuzzleToWorld(cell);
    at.z = -(0.5f + 0.01f * static_cast<float>(cell.y)) -
           (static_cast<BlockType>(info.blockType) == BlockType::ITEM ? 3.0f : 0.0f);
    tr.SetLocalPosition(at);
    tr.SetLocalScale({Coordinate::sizeX, Coordinate::sizeX, Coordinate::sizeX});
    b->gameObject()->SetName("block");
    b->SetData(ctrl, cell, info, rate, isEdit);
    return b;
  }

  std::unique_ptr<engine::test::TestApp> app;
  engine::Object* grid = nullptr;
  engine::Object* ctrl = nullptr;
  TapRecorder* taps = nullptr;
};

}  // namespace board::test
