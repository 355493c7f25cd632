#include "engine/audio/NullAudioBackend.h"

#include <cmath>

namespace engine {

double NullAudioBackend::PositionNow(const Voice& v) const {
  return v.position + (now_() - v.since) * std::fabs(v.pitch);
}

void NullAudioBackend::Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
  Voice v;
  v.length = clip ? clip->length() : 0;
  v.since = now_();
  v.pitch = pitch;
  v.volume = volume;
  v.loop = loop;
  voices_[voice] = v;
}

bool NullAudioBackend::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  if (v.loop) return v.length > 0;
  return PositionNow(v) < v.length;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(int voice, float pitch) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Keep the part already played; the rest runs at the new speed.
  it->second.position = PositionNow(it->second);
  it->second.since = now_();
  it->second.pitch = pitch;
}

}  // namespace engine
