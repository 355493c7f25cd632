#include "src/foundation/sound/TLSound.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/SoundFades.h"
#include "src/foundation/core/PlatformServices.h"

namespace SvcModule::TLSound {
namespace {

using Debugger = SvcPlatform::Diagnostics::Debugger;

std::unique_ptr<TLSound>& Held() {
  static std::unique_ptr<TLSound> held;
  return held;
}

engine::Ref<engine::Object>& Parent() {
  static engine::Ref<engine::Object> parent;
  return parent;
}

std::unique_ptr<TLSound> LoadSettings() {
  auto s = std::make_unique<TLSound>();
  if (!engine::App::TryCurrent()) return s;
  auto json = engine::Resources::LoadSettings("TLSoundSettings");
  if (!json) return s;
  if (!json->is_object()) {
    Debugger::LogError("Sound settings TLSoundSettings is not an object; using empty settings");
    return s;
  }
  if (auto it = json->find("warnOnSkip"); it != json->end()) {
    if (it->is_boolean())
      s->warnOnSkip = it->get<bool>();
    else
      Debugger::LogError("Sound settings TLSoundSettings: warnOnSkip is not true or false");
  }
  if (auto it = json->find("audioClips"); it != json->end() && !it->is_null()) {
    if (!it->is_array()) {
      Debugger::LogError("Sound settings TLSoundSettings: audioClips is not a list");
      return s;
    }
    s->hasClipList = true;
    for (const auto& entry : *it) {
      if (entry.is_string())
        s->audioClips.push_back(entry.get<std::string>());
      else
        Debugger::LogError("Sound settings TLSoundSettings: a clip entry is not a text");
    }
  }
  return s;
}

std::string FadeId(int channel) { return "BGM_Fade_" + std::to_string(channel); }

}  // namespace

TLSound& TLSound::Instance() {
  if (!Held()) Held() = LoadSettings();
  return *Held();
}

void TLSound::ResetForTesting() {
  Held().reset();
  Parent().reset();
}

engine::Object* TLSound::SoundParent() {
  if (!Parent()) {
    engine::Object* o = engine::Object::Create("+TLSound");
    engine::Object::DontDestroyOnLoad(o);
    Parent() = o;
  }
  return Parent().get();
}

void TLSound::Initialize() {
  if (!hasClipList) return;
  SoundParent();
  for (const std::string& name : audioClips) {
    if (name.empty()) continue;
    if (clipDic.count(name)) {
      engine::Console::LogWarning("TLSound.Initialize: clip " + name + " is listed twice; kept the first");
      continue;
    }
    auto clip = engine::AudioClip::Load(name);
    if (!clip) continue;  // the audio service has named the missing clip
    clipDic[name] = std::make_unique<ClipInfo>(clip);
  }
}

TLSound::ClipInfo* TLSound::FindClipInfoByName(const std::string& clipName) {
  auto it = clipDic.find(clipName);
  ClipInfo* info = it == clipDic.end() ? nullptr : it->second.get();
  Debugger::Assert(info != nullptr, "Can't found audio clip - " + clipName);
  return info;
}

bool TLSound::IsMusic(const ClipInfo* info) const {
  return std::find(clipsForBGM.begin(), clipsForBGM.end(), info) != clipsForBGM.end();
}

void TLSound::Play(const std::string& clipName, float volume, bool loop, float pitch) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->Play(volume, loop, pitch);
}

void TLSound::Stop(const std::string& clipName) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->Stop();
}

void TLSound::StopAll() {
  for (auto& [name, info] : clipDic) info->Stop();
}

bool TLSound::IsPlaying(const std::string& clipName) {
  ClipInfo* info = FindClipInfoByName(clipName);
  return info && info->IsPlaying();
}

void TLSound::PlayBGM(const std::string& clipName, float volume, int channel, bool loop, bool useFade) {
  if (foundation::PlatformServices::IsMusicPlaying()) return;
  if (channel < 0) {
    Debugger::LogError("TLSound.PlayBGM fail : channel " + std::to_string(channel) + " is negative");
    return;
  }
  if (static_cast<int>(clipsForBGM.size()) <= channel) clipsForBGM.resize(channel + 1, nullptr);
  ClipInfo* prev = clipsForBGM[channel];
  ClipInfo* cur = FindClipInfoByName(clipName);
  if (!cur) {
    Debugger::LogError("TLSound.PlayBGM fail : clip not found " + clipName);
    return;
  }
  clipsForBGM[channel] = cur;
  auto& fades = SoundFades::Current();
  fades.Complete(FadeId(channel));
  // A voice faded to silence still runs; left alone it would keep voice 0 busy, the new
  // start would go to another voice and the fade would raise the old one beside it.
  auto start = [cur, volume, loop] {
    if (!cur->IsPlaying()) cur->Stop();
    cur->Play(volume, loop, 1);
  };
  if (!useFade) {
    if (prev) prev->Stop();
    start();
    return;
  }
  const bool prevPlaying = prev && prev->IsPlaying();
  const bool same = prev == cur;
  auto seq = fades.Sequence(FadeId(channel));
  if (prevPlaying) seq.Slide(prev->GetPlayer(0), SoundFades::Property::Volume, 0, 0.5).Pause(0.3);
  seq.Call(start);
  seq.Slide(cur->GetPlayer(0), SoundFades::Property::Volume, volume, 0.5, 0.0f);
  // Restarting the same clip must not stop it again after its new start.
  if (prevPlaying && !same) seq.Call([prev] { prev->Stop(); });
  seq.Start();
}

void TLSound::StopBGM(int channel, bool useFade, float fadeTime) {
  if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return;
  ClipInfo* clip = clipsForBGM[channel];
  Debugger::Assert(clip != nullptr, "");
  // A change of music still under way ends first, so its pending start cannot bring
  // the music back after this stop.
  auto& fades = SoundFades::Current();
  fades.Complete(FadeId(channel));
  if (!clip || !clip->IsPlaying()) return;
  if (useFade) {
    fades.Sequence(FadeId(channel))
        .Slide(clip->GetPlayer(0), SoundFades::Property::Volume, 0, fadeTime)
        .Call([clip] { clip->Stop(); })
        .Start();
  } else {
    clip->Stop();
  }
}

void TLSound::StopBGMAll(bool useFade) {
  for (int ch = 0; ch < static_cast<int>(clipsForBGM.size()); ++ch) StopBGM(ch, useFade, 0.5f);
}

bool TLSound::IsPlayingBGM(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(clipsForBGM.size())) return false;
  return clipsForBGM[channel] && clipsForBGM[channel]->IsPlaying();
}

void TLSound::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
  if (ClipInfo* info = FindClipInfoByName(clipName)) info->SetMaxChannel(maxChn);
}

void TLSound::SetPitch(const std::string& clipName, float amount, bool useFade) {
  ClipInfo* info = FindClipInfoByName(clipName);
  if (!info) return;
  auto& fades = SoundFades::Current();
  const std::string id = "SetPitch_" + clipName;
  fades.Complete(id);
  if (!useFade) {
    info->SetPitch(amount);
    return;
  }
  fades.Sequence(id).Slide(info->GetPlayer(0), SoundFades::Property::Pitch, amount, 0.5).Start();
}

void TLSound::SetVolumeSFX(float volumeSFX) {
  for (auto& [name, info] : clipDic)
    if (!IsMusic(info.get())) info->SetVolume(volumeSFX);
}

void TLSound::SetVolumeBGM(float volumeBGM) {
  for (ClipInfo* info : clipsForBGM)
    if (info)
      if (auto* voice = info->GetPlayer(0)) voice->SetVolume(volumeBGM);
}

float TLSound::VolumeOfBGM() {
  if (clipsForBGM.empty() || !clipsForBGM[0]) return 0;
  auto* voice = clipsForBGM[0]->GetPlayer(0);
  return voice ? voice->volume() : 0;
}

void TLSound::SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

}  // namespace SvcModule::TLSound
