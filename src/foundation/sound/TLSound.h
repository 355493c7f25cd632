#pragma once
// The sound settings asset ("TLSoundSettings": the clip list) and the player behind the
// facade: effects by clip name, music channels with fades.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/foundation/sound/ClipInfo.h"

namespace SvcModule::TLSound {

class TLSound {
 public:
  using ClipInfo = SvcModule::TLSound::ClipInfo;

  std::vector<std::string> audioClips;  // clip names; `hasClipList` false when absent
  bool hasClipList = false;
  bool warnOnSkip = true;
  std::map<std::string, std::unique_ptr<ClipInfo>> clipDic;
  std::vector<ClipInfo*> clipsForBGM;  // by channel; entries may be empty

  // The settings, loaded on first use (empty ones when missing or malformed).
  static TLSound& Instance();
  // "+TLSound", the holder of every voice; made when missing.
  static engine::Object* SoundParent();

  void Initialize();
  void Play(const std::string& clipName, float volume = 1, bool loop = false, float pitch = 1);
  void Stop(const std::string& clipName);
  void StopAll();
  bool IsPlaying(const std::string& clipName);
  void PlayBGM(const std::string& clipName, float volume = 1, int channel = 0, bool loop = true, bool useFade = true);
  void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
  void StopBGMAll(bool useFade = true);
  bool IsPlayingBGM(int channel = 0) const;
  void SetMaxChannelForClip(const std::string& clipName, int maxChn);
  void SetPitch(const std::string& clipName, float amount, bool useFade = true);
  void SetVolumeSFX(float volumeSFX);
  void SetVolumeBGM(float volumeBGM);
  float VolumeOfBGM();
  void SetVolumeOfBGM(float volume);
  ClipInfo* FindClipInfoByName(const std::string& clipName);

  static void ResetForTesting();

 private:
  bool IsMusic(const ClipInfo* info) const;
};

}  // namespace SvcModule::TLSound
