#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioService.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/sound/SoundFades.h"
#include "src/foundation/sound/TLSound.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/foundation/sound/VibrationAndroid.h"

namespace {

namespace fs = std::filesystem;
using SvcModule::TLSound::TLSound;
using SvcModule::TLSound::TLSoundHelper;
using SvcModule::TLSound::VibrationAndroid;

void WriteWav(const fs::path& path, double seconds) {
  const int rate = 1000;
  const uint32_t frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i % 2 ? 3000 : -3000));
}

bool Asserted(engine::test::TestApp& t, std::string message) {
  for (auto& c : message)
    if (c == ' ') c = '_';
  return t.log().Contains("[ASSERT]_" + message);
}

// An asset folder with its own clip list: short effects and long music.
class SoundTest : public ::testing::Test {
 protected:
  static fs::path Root() { return fs::temp_directory_path() / ("nf_sound_" + std::to_string(::getpid())); }

  void SetUp() override {
    fs::create_directories(Root() / "sounds");
    fs::create_directories(Root() / "settings");
    WriteWav(Root() / "sounds" / "jewel.wav", 0.3);
    WriteWav(Root() / "sounds" / "music_a.wav", 30);
    WriteWav(Root() / "sounds" / "music_b.wav", 30);
    std::ofstream(Root() / "settings" / "TLSoundSettings.json")
        << R"({"audioClips": ["jewel", "music_a", "music_b", "", "jewel", "absent"], "warnOnSkip": true})";
    Restart();
  }
  void TearDown() override {
    app.reset();
    TLSoundHelper::ResetForTesting();
    VibrationAndroid::SetDevice({});
    fs::remove_all(Root());
  }
  // A fresh App (and fresh sound state) whose stored settings are `stored`.
  void Restart(const engine::PrefMap& stored = {}) {
    app.reset();
    TLSoundHelper::ResetForTesting();
    engine::test::TestAppOptions opt;
    opt.assetsRoot = Root().string();
    app = std::make_unique<engine::test::TestApp>(opt);
    store = std::make_shared<engine::MemoryPrefsStore>();
    store->committed = stored;
    app->app().Service<engine::PrefsService>().SetStore(store);
  }
  engine::test::TestApp& t() { return *app; }
  engine::AudioService& audio() { return app->app().Service<engine::AudioService>(); }
  TLSound& sound() { return TLSound::Instance(); }
  engine::AudioSource* Voice(const std::string& clip, int i = 0) { return sound().FindClipInfoByName(clip)->GetPlayer(i); }

  std::unique_ptr<engine::test::TestApp> app;
  std::shared_ptr<engine::MemoryPrefsStore> store;
};

TEST_F(SoundTest, ACappedClipPlaysUpToItsCapAndWarnsOncePerSkip) {
  TLSoundHelper::SetMaxChannelForClip("jewel", 2);
  for (int i = 0; i < 3; ++i) TLSoundHelper::Play("jewel");
  EXPECT_EQ(audio().PlayCount("jewel"), 2);
  EXPECT_EQ(t().log().Count("TLSoundHelper : ChannelCount(2) for clip[jewel] exceeded. skipping.."), 1);
  auto* info = sound().FindClipInfoByName("jewel");
  ASSERT_EQ(info->sources.size(), 2u);
  EXPECT_EQ(info->sources[1]->gameObject()->name(), "jewel_1");
  EXPECT_EQ(info->sources[1]->gameObject()->parent()->name(), "+TLSound");
  t().RunFor(0.4);  // both voices have finished
  TLSoundHelper::Play("jewel");
  EXPECT_EQ(audio().PlayCount("jewel"), 3);
}

TEST_F(SoundTest, AnUncappedClipGrowsOneVoicePerOverlapAndReusesTheFirstIdle) {
  for (int i = 0; i < 3; ++i) TLSoundHelper::Play("jewel", 0.5f);
  auto* info = sound().FindClipInfoByName("jewel");
  EXPECT_EQ(info->sources.size(), 3u);
  EXPECT_FLOAT_EQ(info->sources[2]->volume(), 0.5f);
  t().RunFor(0.4);
  TLSoundHelper::Play("jewel");
  EXPECT_EQ(info->sources.size(), 3u);
  EXPECT_TRUE(info->sources[0]->isPlaying());
  EXPECT_FALSE(info->sources[1]->isPlaying());
}

TEST_F(SoundTest, StoredSwitchesAreOnOnlyWhenOne) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    engine::PrefMap stored;
    if (c.stored) stored = {{"Sound.enableSFX", *c.stored}, {"Sound.enableBGM", *c.stored}, {"Sound.enableHaptic", *c.stored}};
    Restart(stored);
    EXPECT_EQ(TLSoundHelper::EnableSFX(), c.on);
    EXPECT_EQ(TLSoundHelper::EnableBGM(), c.on);
    EXPECT_EQ(TLSoundHelper::EnableHaptic(), c.on);
    TLSoundHelper::Play("jewel");
    TLSoundHelper::PlayBGM("music_a", 0, true, false);
    EXPECT_EQ(audio().PlayCount("jewel"), c.on ? 1 : 0);
    EXPECT_EQ(audio().PlayCount("music_a"), c.on ? 1 : 0);
  }
}

TEST_F(SoundTest, SettersStoreAndSaveOnlyChanges) {
  Restart({{"Sound.volumeSFX", 0.8f}, {"Sound.volumeMaster", 0.5f}});
  EXPECT_FLOAT_EQ(TLSoundHelper::VolumeSFX(), 0.8f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
  int commits = store->commits;
  TLSoundHelper::SetVolumeSFX(0.8f);
  TLSoundHelper::SetEnableSFX(true);
  EXPECT_EQ(store->commits, commits);
  TLSoundHelper::SetEnableSFX(false);
  TLSoundHelper::SetVolumeBGM(0.25f);
  TLSoundHelper::SetVolumeMaster(0.75f);
  EXPECT_EQ(store->commits, commits + 3);
  EXPECT_EQ(std::get<int32_t>(store->committed.at("Sound.enableSFX")), 0);
  EXPECT_FLOAT_EQ(std::get<float>(store->committed.at("Sound.volumeBGM")), 0.25f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.75f);
  // Off, nothing plays; back on, nothing is replayed.
  TLSoundHelper::Play("jewel");
  TLSoundHelper::SetEnableSFX(true);
  EXPECT_EQ(audio().PlayCount("jewel"), 0);
}

TEST_F(SoundTest, EffectVolumeReachesPlayingVoicesButNotMusic) {
  TLSoundHelper::Play("jewel");
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  TLSoundHelper::SetVolumeSFX(0.4f);
  EXPECT_FLOAT_EQ(Voice("jewel")->volume(), 0.4f);
  EXPECT_FLOAT_EQ(Voice("music_a")->volume(), 1.0f);
  TLSoundHelper::SetVolumeBGM(0.6f);
  EXPECT_FLOAT_EQ(Voice("music_a")->volume(), 0.6f);
  EXPECT_FLOAT_EQ(sound().VolumeOfBGM(), 0.6f);
}

TEST_F(SoundTest, MusicChangeFadesOutPausesThenFadesIn) {
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  ASSERT_TRUE(sound().IsPlayingBGM(0));
  TLSoundHelper::PlayBGM("music_b");
  auto* a = Voice("music_a");
  auto* b = Voice("music_b");
  struct Sample {
    double at;
    float aVolume;
    bool bPlaying;
    float bVolume;
  };
  // 0.5 s out, 0.3 s pause, 0.5 s in.
  const Sample samples[] = {
      {0.25, 0.5f, false, 0}, {0.5, 0.0f, false, 0}, {0.75, 0.0f, false, 0},
      {1.05, 0.0f, true, 0.5f}, {1.35, 0.0f, true, 1.0f},
  };
  double now = 0;
  for (const auto& s : samples) {
    t().RunFor(s.at - now);
    now = s.at;
    EXPECT_NEAR(a->volume(), s.aVolume, 0.04) << "at " << s.at;
    EXPECT_EQ(b->isPlaying(), s.bPlaying) << "at " << s.at;
    EXPECT_NEAR(b->volume(), s.bVolume, 0.04) << "at " << s.at;
  }
  EXPECT_FALSE(a->isPlaying());  // stopped at the end
  EXPECT_TRUE(sound().IsPlayingBGM(0));
}

TEST_F(SoundTest, MusicOverASilentChannelStartsAtOnce) {
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  TLSoundHelper::StopBGM(0, false);
  TLSoundHelper::PlayBGM("music_b");
  EXPECT_EQ(audio().PlayCount("music_b"), 0);  // the sequence starts in the next tween phase
  t().Step();
  EXPECT_EQ(audio().PlayCount("music_b"), 1);
  EXPECT_TRUE(Voice("music_b")->isPlaying());
  EXPECT_LT(Voice("music_b")->volume(), 0.1f);  // and fades in from silence
  t().RunFor(0.6);
  EXPECT_FLOAT_EQ(Voice("music_b")->volume(), 1.0f);
}

TEST_F(SoundTest, ChannelsAreMadeUpToTheOneAsked) {
  TLSoundHelper::PlayBGM("music_a", 3, true, false);
  ASSERT_EQ(sound().clipsForBGM.size(), 4u);
  for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(sound().clipsForBGM[ch], nullptr);
  EXPECT_TRUE(sound().IsPlayingBGM(3));
  EXPECT_FALSE(sound().IsPlayingBGM(1));
  EXPECT_FLOAT_EQ(sound().VolumeOfBGM(), 0.0f);  // channel 0 is empty
  TLSoundHelper::PlayBGM("music_b", -1);
  EXPECT_EQ(sound().clipsForBGM.size(), 4u);
}

TEST_F(SoundTest, MusicSwitchedOffFadesOutAndOnStartsNothing) {
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  TLSoundHelper::PlayBGM("music_b", 1, true, false);
  TLSoundHelper::SetEnableBGM(false);
  t().RunFor(0.25);
  EXPECT_NEAR(Voice("music_a")->volume(), 0.5f, 0.04);
  EXPECT_NEAR(Voice("music_b")->volume(), 0.5f, 0.04);
  t().RunFor(0.3);
  EXPECT_FALSE(sound().IsPlayingBGM(0));
  EXPECT_FALSE(Voice("music_b")->isPlaying());
  TLSoundHelper::SetEnableBGM(true);
  t().RunFor(1);
  EXPECT_FALSE(sound().IsPlayingBGM(0));
  EXPECT_FALSE(sound().IsPlayingBGM(1));
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  EXPECT_TRUE(sound().IsPlayingBGM(0));
}

TEST_F(SoundTest, StoppingDuringAChangeOfMusicKeepsItStopped) {
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  TLSoundHelper::PlayBGM("music_b");
  t().RunFor(0.3);  // music_a fading out, music_b not started yet
  TLSoundHelper::SetEnableBGM(false);
  t().RunFor(2);
  EXPECT_FALSE(sound().IsPlayingBGM(0));
  EXPECT_EQ(audio().PlayCount("music_b"), 0);
}

TEST_F(SoundTest, TheSameMusicAgainRestartsIt) {
  TLSoundHelper::PlayBGM("music_a");
  t().RunFor(1);
  TLSoundHelper::PlayBGM("music_a");
  t().RunFor(2);
  EXPECT_TRUE(sound().IsPlayingBGM(0));
  EXPECT_EQ(audio().PlayCount("music_a"), 2);
  EXPECT_FLOAT_EQ(Voice("music_a")->volume(), 1.0f);
  EXPECT_EQ(sound().FindClipInfoByName("music_a")->sources.size(), 1u);
}

TEST_F(SoundTest, MissingClipsAndChannelsAreReported) {
  TLSoundHelper::Play("nope");
  EXPECT_TRUE(Asserted(t(), "Can't found audio clip - nope"));
  TLSoundHelper::PlayBGM("music_a", 0, true, false);
  TLSoundHelper::PlayBGM("nope");
  EXPECT_TRUE(t().log().Contains("TLSound.PlayBGM fail : clip not found nope"));
  EXPECT_EQ(sound().clipsForBGM[0], sound().FindClipInfoByName("music_a"));
  EXPECT_TRUE(sound().IsPlayingBGM(0));
  t().log().Clear();
  TLSoundHelper::PlayBGM("music_b", 2, true, false);
  TLSoundHelper::StopBGM(1);  // an empty channel
  EXPECT_TRUE(t().log().Contains("[ASSERT]_\n"));
  TLSoundHelper::StopBGM(7);  // beyond the channels: nothing, not even the assertion
  EXPECT_EQ(t().log().Count("[ASSERT]"), 1);
  EXPECT_FALSE(TLSoundHelper::IsPlaying("absent"));
  // The settings' repeated and missing names.
  EXPECT_EQ(sound().clipDic.size(), 3u);
}

TEST_F(SoundTest, PlayOnceSkipsAnAudibleClipOnly) {
  TLSoundHelper::PlayOnce("jewel");
  TLSoundHelper::PlayOnce("jewel");
  EXPECT_EQ(audio().PlayCount("jewel"), 1);
  Voice("jewel")->SetVolume(0);  // faded out, still running
  TLSoundHelper::PlayOnce("jewel");
  EXPECT_EQ(audio().PlayCount("jewel"), 2);
  TLSoundHelper::Stop("jewel");
  EXPECT_FALSE(TLSoundHelper::IsPlaying("jewel"));
  EXPECT_FALSE(Voice("jewel", 1)->isPlaying());
}

TEST_F(SoundTest, PitchSlidesOnTheFirstVoiceOrJumpsOnAll) {
  TLSoundHelper::Play("jewel");
  TLSoundHelper::Play("jewel");
  sound().SetPitch("jewel", 2, true);
  t().RunFor(0.25);
  EXPECT_NEAR(Voice("jewel", 0)->pitch(), 1.5f, 0.05);
  EXPECT_FLOAT_EQ(Voice("jewel", 1)->pitch(), 1.0f);
  sound().SetPitch("jewel", 0.5f, false);  // completes the slide, then sets every voice
  EXPECT_FLOAT_EQ(Voice("jewel", 0)->pitch(), 0.5f);
  EXPECT_FLOAT_EQ(Voice("jewel", 1)->pitch(), 0.5f);
}

TEST_F(SoundTest, VibrationNeedsSupportAndTheSwitch) {
  struct Case {
    bool supported, haptic;
    int calls;
  };
  const Case cases[] = {{false, true, 0}, {true, true, 1}, {true, false, 0}};
  for (const auto& c : cases) {
    int calls = 0;
    int64_t last = 0;
    VibrationAndroid::SetDevice({c.supported, [&](int64_t ms) {
                                   ++calls;
                                   last = ms;
                                 }});
    Restart({{"Sound.enableHaptic", c.haptic ? 1 : 0}});
    TLSoundHelper::Vibrate(40, SvcModule::TLSound::IOSVibrationType::LIGHT);
    EXPECT_EQ(calls, c.calls);
    if (c.calls) {
      EXPECT_EQ(last, 40);
    }
  }
}

TEST(SoundAssetsTest, EveryListedClipHasAGeneratedSound) {
  TLSoundHelper::ResetForTesting();
  engine::test::TestApp t;  // the repository's assets and the build's generated sounds
  auto& s = TLSound::Instance();
  s.Initialize();
  ASSERT_GE(s.audioClips.size(), 30u);
  for (const auto& name : s.audioClips) {
    auto* info = s.clipDic.count(name) ? s.clipDic.at(name).get() : nullptr;
    ASSERT_NE(info, nullptr) << name;
    // Effects are short; the music loops run for a few bars.
    const bool music = name == "mainscene" || name == "playscene";
    EXPECT_GT(info->clip->length(), music ? 4.0 : 0.05) << name;
    EXPECT_LT(info->clip->length(), music ? 10.0 : 2.0) << name;
  }
  EXPECT_FALSE(t.log().Contains("no clip named"));
  TLSoundHelper::ResetForTesting();
}

}  // namespace
