#pragma once
// A playable voice on a scene object: clip, volume, pitch and loop flag; play, stop and
// whether it is still sounding. Disabling or destroying the object stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);

  void Play();
  void Stop();
  bool isPlaying() const;

  void OnDisable() override { Stop(); }
  void OnDestroy() override;

 private:
  int voice_ = 0;  // 0: none yet
  float volume_ = 1;
  float pitch_ = 1;
};

}  // namespace engine
