#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Console.h"

namespace engine {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Console::LogWarning(std::string("Audio: no audio device, sounds are muted (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Console::LogWarning(std::string("Audio: SDL_mixer could not open the device, sounds are muted (") +
                        Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  backend->deviceRate_ = rate;
  backend->deviceFormat_ = format;
  backend->deviceChannels_ = channels;
  backend->channelVoice_.assign(Mix_AllocateChannels(32), -1);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
  const int pitchKey = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100));
  auto key = std::make_pair(clip.get(), pitchKey);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second->chunk;

  // Playing the samples as if recorded at rate x pitch changes speed and pitch together.
  const int srcRate = std::max(1000, clip->sampleRate * pitchKey / 100);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), srcRate, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
    Console::LogError("Audio: cannot convert clip " + clip->name + ": " + SDL_GetError());
    return nullptr;
  }
  auto c = std::make_unique<Chunk>();
  c->clip = clip;
  const size_t srcBytes = clip->samples.size() * sizeof(int16_t);
  c->data.resize(srcBytes * static_cast<size_t>(std::max(1, cvt.len_mult)) + 16);
  std::memcpy(c->data.data(), clip->samples.data(), srcBytes);
  cvt.buf = c->data.data();
  cvt.len = static_cast<int>(srcBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Console::LogError("Audio: cannot convert clip " + clip->name + ": " + SDL_GetError());
    return nullptr;
  }
  const Uint32 len = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(srcBytes);
  c->chunk = Mix_QuickLoad_RAW(c->data.data(), len);
  if (!c->chunk) {
    Console::LogError("Audio: cannot load clip " + clip->name + ": " + Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* raw = c->chunk;
  chunks_[key] = std::move(c);
  return raw;
}

int SdlMixerBackend::FreeChannel() {
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
    if (channelVoice_[ch] < 0 || !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  int grown = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
  int first = static_cast<int>(channelVoice_.size());
  channelVoice_.resize(grown, -1);
  return first < grown ? first : -1;
}

void SdlMixerBackend::Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
  Stop(voice);
  if (!clip || clip->samples.empty()) return;
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return;
  int ch = FreeChannel();
  if (ch < 0) return;
  auto old = channelVoice_[ch];
  if (old >= 0) voiceChannel_.erase(old);
  channelVoice_[ch] = voice;
  voiceChannel_[voice] = ch;
  voiceVolume_[voice] = volume;
  ApplyVolume(voice);
  Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void SdlMixerBackend::Stop(int voice) {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  Mix_HaltChannel(it->second);
  channelVoice_[it->second] = -1;
  voiceChannel_.erase(it);
}

bool SdlMixerBackend::IsPlaying(int voice) const {
  auto it = voiceChannel_.find(voice);
  return it != voiceChannel_.end() && Mix_Playing(it->second) != 0;
}

void SdlMixerBackend::ApplyVolume(int voice) {
  auto ch = voiceChannel_.find(voice);
  if (ch == voiceChannel_.end()) return;
  float v = std::clamp(voiceVolume_[voice] * master_, 0.0f, 1.0f);
  Mix_Volume(ch->second, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
  voiceVolume_[voice] = volume;
  ApplyVolume(voice);
}

void SdlMixerBackend::SetPitch(int /*voice*/, float /*pitch*/) {
  // Takes effect at the voice's next Play.
}

void SdlMixerBackend::SetMasterVolume(float volume) {
  master_ = volume;
  for (auto& [voice, ch] : voiceChannel_) ApplyVolume(voice);
}

}  // namespace engine
