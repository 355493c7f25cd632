#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/testing/TestApp.h"

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xff);
}
void PutTag(std::vector<uint8_t>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

// A WAV file with `frames` frames; `dataClaim` lets a test lie about the data size.
std::vector<uint8_t> Wav(int rate, int channels, int bits, int frames, uint16_t format = 1,
                         long dataClaim = -1) {
  std::vector<uint8_t> b;
  int bytes = frames * channels * bits / 8;
  PutTag(b, "RIFF");
  Put32(b, 36 + bytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, format);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * bits / 8);
  Put16(b, channels * bits / 8);
  Put16(b, bits);
  PutTag(b, "data");
  Put32(b, dataClaim < 0 ? bytes : static_cast<uint32_t>(dataClaim));
  for (int i = 0; i < bytes; ++i) b.push_back(bits == 8 ? 200 : (i % 2 ? 0x40 : 0x00));
  return b;
}

TEST(AudioClipTest, DecodesOrRefusesWavFiles) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool ok;
    int frames;
  };
  std::vector<uint8_t> notRiff = Wav(22050, 1, 16, 10);
  std::memcpy(notRiff.data(), "RIFX", 4);
  std::vector<uint8_t> shortFmt = Wav(22050, 1, 16, 10);
  shortFmt[16] = 8;  // fmt chunk claims 8 bytes
  std::vector<uint8_t> headerOnly = Wav(22050, 1, 16, 0);
  headerOnly.resize(20);
  std::vector<Case> cases = {
      {"16-bit mono", Wav(22050, 1, 16, 100), true, 100},
      {"16-bit stereo", Wav(44100, 2, 16, 50), true, 50},
      {"8-bit mono", Wav(8000, 1, 8, 80), true, 80},
      {"data cut short keeps what is there", Wav(22050, 1, 16, 10, 1, 4000), true, 10},
      {"not RIFF", notRiff, false, 0},
      {"float encoding", Wav(22050, 1, 16, 10, 3), false, 0},
      {"24-bit samples", Wav(22050, 1, 24, 10), false, 0},
      {"format chunk too short", shortFmt, false, 0},
      {"empty", {}, false, 0},
      {"header only", headerOnly, false, 0},
  };
  for (const auto& c : cases) {
    std::string error;
    auto clip = engine::AudioClip::FromWav("x", c.bytes, &error);
    EXPECT_EQ(clip != nullptr, c.ok) << c.what << ": " << error;
    if (clip && c.ok) {
      EXPECT_EQ(clip->frames(), c.frames) << c.what;
    }
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.what;
    }
  }
  auto eight = engine::AudioClip::FromWav("x", Wav(8000, 1, 8, 1));
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->samples[0], (200 - 128) << 8);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  engine::test::TestApp t;
  engine::AudioService& audio = t.app().Service<engine::AudioService>();
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    auto c = engine::AudioClip::FromWav(name, Wav(1000, 1, 16, static_cast<int>(seconds * 1000)));
    audio.AddClip(name, c);
    return c;
  }
};

TEST_F(AudioSourceTest, HeadlessVoicePlaysForTheClipLengthAtItsPitch) {
  struct Case {
    float pitch;
    bool loop;
    double after;
    bool playing;
  };
  const Case cases[] = {
      {1, false, 0.4, true}, {1, false, 0.6, false}, {2, false, 0.2, true},
      {2, false, 0.3, false}, {0.5, false, 0.9, true}, {1, true, 5.0, true},
  };
  auto clip = Clip("beep", 0.5);
  for (const auto& c : cases) {
    auto* o = engine::Object::Create("voice");
    auto* src = o->AddComponent<engine::AudioSource>();
    src->clip = clip;
    src->SetPitch(c.pitch);
    src->loop = c.loop;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    t.RunFor(c.after);
    EXPECT_EQ(src->isPlaying(), c.playing) << "pitch " << c.pitch << " after " << c.after;
    engine::Object::DestroyImmediate(o);
  }
  EXPECT_EQ(audio.PlayCount("beep"), 6);
  EXPECT_STREQ(audio.backend().name(), "null");
}

TEST_F(AudioSourceTest, StopDisableAndRecordedSettings) {
  auto* o = engine::Object::Create("voice");
  auto* src = o->AddComponent<engine::AudioSource>();
  src->clip = Clip("hum", 10);
  src->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(src->volume(), 1.0f);
  src->SetVolume(0.25f);
  src->SetPitch(1.5f);
  src->Play();
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_EQ(audio.plays()[0].clip, "hum");
  EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(audio.plays()[0].pitch, 1.5f);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  o->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // an inactive source stays silent
  EXPECT_EQ(audio.plays().size(), 2u);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, MissingOrBadClipsLogOnceAndGiveNothing) {
  EXPECT_EQ(audio.LoadClip("no_such_clip"), nullptr);
  EXPECT_EQ(audio.LoadClip("no_such_clip"), nullptr);
  EXPECT_EQ(t.log().Count("no clip named no_such_clip"), 1);
  for (const char* bad : {"../settings/TLSoundSettings", "a/b", ""}) {
    EXPECT_EQ(audio.LoadClip(bad), nullptr) << bad;
  }
  EXPECT_EQ(t.log().Count("bad clip name"), 3);
  auto* src = engine::Object::Create("voice")->AddComponent<engine::AudioSource>();
  src->Play();  // no clip: nothing
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(AudioSourceTest, LoadsWavFromTheAssetsSoundsFolder) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("nf_audio_" + std::to_string(::getpid()));
  fs::create_directories(root / "sounds");
  auto bytes = Wav(1000, 1, 16, 250);
  std::ofstream(root / "sounds" / "tnt bomb.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream(root / "sounds" / "broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
  {
    engine::test::TestAppOptions opt;
    opt.assetsRoot = root.string();
    engine::test::TestApp other(opt);
    auto clip = engine::AudioClip::Load("tnt bomb");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    EXPECT_EQ(engine::AudioClip::Load("tnt bomb"), clip);  // cached
    EXPECT_EQ(engine::AudioClip::Load("broken"), nullptr);
    EXPECT_TRUE(other.log().Contains("clip broken is unreadable"));
  }
  fs::remove_all(root);
}

TEST_F(AudioSourceTest, ListenerVolumeIsClamped) {
  engine::AudioListener::SetVolume(0.3f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
  engine::AudioListener::SetVolume(-1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
}

}  // namespace
