#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/testing/TestApp.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(const std::string& name, int rate, int channels, double seconds) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  c->sampleRate = rate;
  c->channels = channels;
  c->samples.assign(static_cast<size_t>(rate * seconds) * channels, 1000);
  return c;
}

// SDL's dummy driver mixes without a sound card, so the channel book-keeping runs for real.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = engine::SdlMixerBackend::Open();
    if (!backend) GTEST_SKIP() << "SDL_mixer cannot open the dummy audio driver here";
  }
  engine::test::TestApp t;
  std::unique_ptr<engine::SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, VoicesMapToChannelsAndStop) {
  auto longClip = Tone("long", 22050, 1, 5);
  auto stereo = Tone("stereo", 44100, 2, 5);
  backend->Play(1, longClip, 1, 1, false);
  backend->Play(2, stereo, 0.5f, 1.5f, true);
  EXPECT_TRUE(backend->IsPlaying(1));
  EXPECT_TRUE(backend->IsPlaying(2));
  EXPECT_FALSE(backend->IsPlaying(3));
  backend->SetVolume(2, 0.2f);
  backend->SetMasterVolume(0.5f);
  backend->Stop(1);
  EXPECT_FALSE(backend->IsPlaying(1));
  EXPECT_TRUE(backend->IsPlaying(2));
  // More voices than the first channel allocation: the mixer grows.
  for (int v = 10; v < 50; ++v) backend->Play(v, longClip, 1, 1, false);
  for (int v = 10; v < 50; ++v) EXPECT_TRUE(backend->IsPlaying(v)) << v;
  // Replaying a voice keeps one channel for it.
  backend->Play(2, longClip, 1, 1, false);
  backend->Stop(2);
  EXPECT_FALSE(backend->IsPlaying(2));
  backend->Release(10);
  EXPECT_FALSE(backend->IsPlaying(10));
}

TEST_F(SdlMixerBackendTest, EmptyClipsAreIgnored) {
  auto empty = Tone("empty", 22050, 1, 0);
  backend->Play(1, empty, 1, 1, false);
  backend->Play(2, nullptr, 1, 1, false);
  EXPECT_FALSE(backend->IsPlaying(1));
  EXPECT_FALSE(backend->IsPlaying(2));
}

}  // namespace
