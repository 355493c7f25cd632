#pragma once
// Headless playback: nothing is heard, but a voice plays for as long as its clip lasts
// at its pitch (in unscaled frame time), so "is it still playing" answers as it would.
#include <functional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(std::function<double()> now) : now_(std::move(now)) {}
  const char* name() const override { return "null"; }
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override { voices_.erase(voice); }
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;
  void SetMasterVolume(float volume) override { master_ = volume; }
  float masterVolume() const { return master_; }

 private:
  struct Voice {
    double length = 0;  // seconds at pitch 1
    double position = 0;  // seconds of clip already played at `since`
    double since = 0;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
  };
  double PositionNow(const Voice& v) const;

  std::function<double()> now_;
  std::unordered_map<int, Voice> voices_;
  float master_ = 1;
};

}  // namespace engine
