#include "src/foundation/sound/TLSoundHelper.h"

#include "engine/audio/AudioService.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/sound/TLSound.h"

namespace SvcModule::TLSound {
namespace {

struct State {
  bool initialized = false;
  bool enableSFX = true;
  bool enableBGM = true;
  bool enableHaptic = true;
  float volumeMaster = 1;
  float volumeSFX = 1;
  float volumeBGM = 1;
};

State& Raw() {
  static State s;
  return s;
}

// The state, read from storage on first use.
State& S() {
  State& s = Raw();
  if (!s.initialized) {
    s.initialized = true;
    s.enableSFX = engine::Prefs::GetInt("Sound.enableSFX", 1) == 1;
    s.enableBGM = engine::Prefs::GetInt("Sound.enableBGM", 1) == 1;
    s.enableHaptic = engine::Prefs::GetInt("Sound.enableHaptic", 1) == 1;
    s.volumeMaster = engine::Prefs::GetFloat("Sound.volumeMaster", 1);
    s.volumeSFX = engine::Prefs::GetFloat("Sound.volumeSFX", 1);
    s.volumeBGM = engine::Prefs::GetFloat("Sound.volumeBGM", 1);
    TLSound::Instance().Initialize();
    Vibration::Instance().Initialize();
    TLSound::Instance().SetVolumeSFX(s.volumeSFX);
    TLSound::Instance().SetVolumeBGM(s.volumeBGM);
    engine::AudioListener::SetVolume(s.volumeMaster);
  }
  return s;
}

void StoreSwitch(const char* key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
  engine::Prefs::Save();
}

void StoreVolume(const char* key, float value) {
  engine::Prefs::SetFloat(key, value);
  engine::Prefs::Save();
}

}  // namespace

bool TLSoundHelper::EnableSFX() { return S().enableSFX; }
void TLSoundHelper::SetEnableSFX(bool value) {
  if (S().enableSFX == value) return;
  S().enableSFX = value;
  StoreSwitch("Sound.enableSFX", value);
}

bool TLSoundHelper::EnableBGM() { return S().enableBGM; }
void TLSoundHelper::SetEnableBGM(bool value) {
  if (S().enableBGM == value) return;
  S().enableBGM = value;
  StoreSwitch("Sound.enableBGM", value);
  if (!value) StopBGMAll(true);
}

bool TLSoundHelper::EnableHaptic() { return S().enableHaptic; }
void TLSoundHelper::SetEnableHaptic(bool value) {
  if (S().enableHaptic == value) return;
  S().enableHaptic = value;
  StoreSwitch("Sound.enableHaptic", value);
}

float TLSoundHelper::VolumeMaster() { return S().volumeMaster; }
void TLSoundHelper::SetVolumeMaster(float value) {
  if (S().volumeMaster == value) return;
  S().volumeMaster = value;
  StoreVolume("Sound.volumeMaster", value);
  engine::AudioListener::SetVolume(value);
}

float TLSoundHelper::VolumeSFX() { return S().volumeSFX; }
void TLSoundHelper::SetVolumeSFX(float value) {
  if (S().volumeSFX == value) return;
  S().volumeSFX = value;
  StoreVolume("Sound.volumeSFX", value);
  TLSound::Instance().SetVolumeSFX(value);
}

float TLSoundHelper::VolumeBGM() { return S().volumeBGM; }
void TLSoundHelper::SetVolumeBGM(float value) {
  if (S().volumeBGM == value) return;
  S().volumeBGM = value;
  StoreVolume("Sound.volumeBGM", value);
  TLSound::Instance().SetVolumeBGM(value);
}

void TLSoundHelper::Play(const std::string& clipName, bool loop, float pitch) {
  if (S().enableSFX) TLSound::Instance().Play(clipName, S().volumeSFX, loop, pitch);
}

void TLSoundHelper::Play(const std::string& clipName, float volume, bool loop, float pitch) {
  if (S().enableSFX) TLSound::Instance().Play(clipName, S().volumeSFX * volume, loop, pitch);
}

void TLSoundHelper::PlayOnce(const std::string& clipName, float volume, bool loop, float pitch) {
  if (S().enableSFX && !TLSound::Instance().IsPlaying(clipName)) Play(clipName, volume, loop, pitch);
}

bool TLSoundHelper::IsPlaying(const std::string& clipName) {
  S();
  return TLSound::Instance().IsPlaying(clipName);
}

void TLSoundHelper::Stop(const std::string& clipName) {
  S();
  TLSound::Instance().Stop(clipName);
}

void TLSoundHelper::StopAll() {
  S();
  TLSound::Instance().StopAll();
}

void TLSoundHelper::PlayBGM(const std::string& clipName, int channel, bool loop, bool useFade) {
  if (S().enableBGM) TLSound::Instance().PlayBGM(clipName, S().volumeBGM, channel, loop, useFade);
}

void TLSoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
  S();
  TLSound::Instance().StopBGM(channel, useFade, fadeTime);
}

void TLSoundHelper::StopBGMAll(bool useFade) {
  S();
  TLSound::Instance().StopBGMAll(useFade);
}

void TLSoundHelper::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
  S();
  TLSound::Instance().SetMaxChannelForClip(clipName, maxChn);
}

void TLSoundHelper::Vibrate(int64_t androidMillisecs, IOSVibrationType iosVibrationType) {
  const bool enabled = S().enableHaptic;  // first use also asks the device for support
  if (Vibration::Instance().IsHapticSupported() && enabled)
    Vibration::Instance().Vibrate(androidMillisecs, iosVibrationType);
}

void TLSoundHelper::ResetForTesting() {
  Raw() = State{};
  TLSound::ResetForTesting();
}

}  // namespace SvcModule::TLSound
