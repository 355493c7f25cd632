#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/App.h"

namespace engine {
namespace {
// Only an App that already has audio can be playing this source; never make one here.
AudioService* Existing() {
  App* app = App::TryCurrent();
  return app ? app->FindService<AudioService>() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_)
    if (auto* s = Existing()) s->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (voice_)
    if (auto* s = Existing()) s->SetPitch(voice_, pitch_);
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  auto& service = App::Current().Service<AudioService>();
  if (!voice_) voice_ = service.NewVoice();
  service.Play(voice_, clip, volume_, pitch_, loop);
}

void AudioSource::Stop() {
  if (voice_)
    if (auto* s = Existing()) s->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  if (!voice_) return false;
  auto* s = Existing();
  return s && s->IsPlaying(voice_);
}

void AudioSource::OnDestroy() {
  if (voice_)
    if (auto* s = Existing()) s->ReleaseVoice(voice_);
  voice_ = 0;
}

}  // namespace engine
