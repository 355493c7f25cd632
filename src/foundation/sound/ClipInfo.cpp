#include "src/foundation/sound/ClipInfo.h"

#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "src/foundation/sound/TLSound.h"

namespace SvcModule::TLSound {

ClipInfo::ClipInfo(std::shared_ptr<engine::AudioClip> c, int max) : maxCnt(max), clip(std::move(c)) {}

const std::string& ClipInfo::name() const {
  static const std::string none;
  return clip ? clip->name : none;
}

engine::AudioSource* ClipInfo::CreateAudioSource(const std::string& voiceName) {
  engine::Object* parent = TLSound::SoundParent();
  engine::Object* o = engine::Object::Create(voiceName, parent);
  auto* src = o->AddComponent<engine::AudioSource>();
  src->SetVolume(0);
  return src;
}

engine::AudioSource* ClipInfo::AddVoice() {
  engine::AudioSource* src = CreateAudioSource(name() + "_" + std::to_string(sources.size()));
  sources.emplace_back(src);
  return src;
}

bool ClipInfo::Play(float volume, bool loop, float pitch) {
  engine::AudioSource* voice = nullptr;
  for (auto& s : sources)
    if (s && !s->isPlaying()) {
      voice = s.get();
      break;
    }
  if (!voice) {
    if (maxCnt > 0) {
      if (TLSound::Instance().warnOnSkip)
        engine::Console::LogWarning("TLSoundHelper : ChannelCount(" + std::to_string(maxCnt) + ") for clip[" + name() +
                                    "] exceeded. skipping..");
      return false;
    }
    voice = AddVoice();
  }
  PlayClip(voice, volume, loop, pitch);
  return true;
}

void ClipInfo::PlayClip(engine::AudioSource* source, float vol, bool loop, float pitch) {
  if (!source) return;
  source->clip = clip;
  source->loop = loop;
  source->SetVolume(vol);
  source->SetPitch(pitch);
  source->Play();
}

void ClipInfo::Stop() {
  for (auto& s : sources)
    if (s && s->isPlaying()) {
      s->SetVolume(0);
      s->Stop();
    }
}

bool ClipInfo::IsPlaying() const {
  for (const auto& s : sources)
    if (s && s->isPlaying() && s->volume() > 0) return true;
  return false;
}

void ClipInfo::SetVolume(float vol) {
  for (auto& s : sources)
    if (s) s->SetVolume(vol);
}

void ClipInfo::SetPitch(float amount) {
  for (auto& s : sources)
    if (s) s->SetPitch(amount);
}

void ClipInfo::SetMaxChannel(int max) {
  maxCnt = max;
  while (max > 0 && static_cast<int>(sources.size()) < max) AddVoice();
}

engine::AudioSource* ClipInfo::GetPlayer(int idx) {
  if (idx < 0) return nullptr;
  while (static_cast<int>(sources.size()) <= idx) AddVoice();
  return sources[idx].get();
}

}  // namespace SvcModule::TLSound
