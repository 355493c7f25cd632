#pragma once
// A headless board for effect tests: the view and effect templates, the board's sounds
// counted, cells of an uneven size (so a width taken for a height shows), and ways to
// find what an effect left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"
#include "src/board/core/Coordinate.h"
#include "src/board/effects/EffectTemplates.h"
#include "src/board/effects/WidgetEffect.h"
#include "src/board/view/BonusTimeHandler.h"
#include "src/board/view/ViewTemplates.h"
#include "src/foundation/pool/Pool.h"
#include "src/foundation/pool/TLPool.h"
#include "src/foundation/sound/TLSoundHelper.h"

namespace board::test {

class EffectTest : public ::testing::Test {
 protected:
  static constexpr float kSizeX = 0.8f;
  static constexpr float kSizeY = 0.9f;
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    SvcModule::TLPool::Pool::ResetForTesting();
    engine::test::TestAppOptions options;
    options.frameDelta = kFrame;
    app = std::make_unique<engine::test::TestApp>(options);
    ViewTemplates::Register();
    EffectTemplates::Register();
    Coordinate::sizeX = kSizeX;
    Coordinate::sizeY = kSizeY;
    for (const char* clip : {"cage", "ice_destroy", "magicball", "brooch", "shell", "treasurechest", "stoneslab",
                             "firerocket", "item_hammer", "tnt bomb", "electric"}) {
      auto c = std::make_shared<engine::AudioClip>();
      c->name = clip;
      c->samples.assign(441, 0);
      audio().AddClip(clip, c);
    }
  }
  void TearDown() override {
    app.reset();
    Coordinate::sizeX = 1;
    Coordinate::sizeY = 1;
    SvcModule::TLSound::TLSoundHelper::ResetForTesting();
    SvcModule::TLPool::Pool::ResetForTesting();
  }

  engine::test::TestApp& t() { return *app; }
  engine::AudioService& audio() { return app->app().Service<engine::AudioService>(); }
  int Played(const std::string& clip) { return audio().PlayCount(clip); }

  // Widget effects still standing (not yet destroyed), of every kind.
  int WidgetEffectsLeft() {
    int n = 0;
    app->app().world().ForEachComponent([&n](engine::Component* c) {
      if ((dynamic_cast<WidgetEffect*>(c) || dynamic_cast<BonusTimeHandler*>(c)) && !c->gameObject()->isDestroying())
        ++n;
    });
    return n;
  }
  int InUse(const std::string& pool) { return static_cast<int>(TLPool::GetUsingItems(pool).size()); }
  int InUseAll() { return static_cast<int>(TLPool::GetUsingItems().size()); }
  // Problems the effects reported: errors and failed checks (the test's missing sound
  // files aside).
  int Problems() {
    int n = 0;
    for (const auto& line : t().log().lines())
      if ((line.type == engine::LogType::Error || line.type == engine::LogType::Assert) &&
          line.text.find("Audio: no clip") == std::string::npos)
        ++n;
    return n;
  }

  std::unique_ptr<engine::test::TestApp> app;
};

// The component T on the first active object with this name.
template <class T>
T* Named(const char* name) {
  engine::Object* o = engine::Object::Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace board::test
