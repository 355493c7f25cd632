#pragma once
// Window builds: voices on SDL_mixer channels. Pitch is applied by resampling the clip
// when a voice starts (SDL_mixer cannot change the speed of a playing channel).
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the audio device; nullptr (and a warning) when there is none.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;

  const char* name() const override { return "sdl_mixer"; }
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;
  void SetMasterVolume(float volume) override;
  void Release(int voice) override {
    Stop(voice);
    voiceVolume_.erase(voice);
  }

 private:
  SdlMixerBackend() = default;
  struct Chunk {
    std::shared_ptr<AudioClip> clip;  // keeps the source alive as long as the chunk
    std::vector<uint8_t> data;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
  int FreeChannel();
  void ApplyVolume(int voice);

  int deviceRate_ = 44100;
  uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 2;
  float master_ = 1;
  std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> chunks_;
  std::map<int, int> voiceChannel_;   // voice -> channel
  std::vector<int> channelVoice_;     // channel -> voice (-1 free)
  std::map<int, float> voiceVolume_;
};

}  // namespace engine
