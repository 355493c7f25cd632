#pragma once
// What plays the voices. The null back end (headless) only keeps time; the SDL_mixer
// back end (window builds) makes them heard. Voices are numbered by the service.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` on voice `voice`, replacing whatever that voice played.
  virtual void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;  // before the master volume
  virtual void SetPitch(int voice, float pitch) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  // The voice will not be used again.
  virtual void Release(int voice) { Stop(voice); }
};

}  // namespace engine
