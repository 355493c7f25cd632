#pragma once
// The voices of one clip: audio sources under "+TLSound", reused first-idle-first, grown
// on demand unless the clip is capped.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace SvcModule::TLSound {

class ClipInfo {
 public:
  explicit ClipInfo(std::shared_ptr<engine::AudioClip> clip, int max = 0);

  int maxCnt = 0;  // 0 or less: no cap
  std::vector<engine::Ref<engine::AudioSource>> sources;
  std::shared_ptr<engine::AudioClip> clip;

  const std::string& name() const;
  // False (with a warning when the settings ask for one) when a capped clip has no idle voice.
  bool Play(float volume, bool loop, float pitch = 1);
  void Stop();
  // Some voice is playing above volume 0.
  bool IsPlaying() const;
  void SetVolume(float vol);
  void SetPitch(float amount);
  void SetMaxChannel(int max);
  // Voice `idx`, made (with those before it) when missing; nullptr for a negative index.
  engine::AudioSource* GetPlayer(int idx = 0);
  void PlayClip(engine::AudioSource* source, float vol, bool loop, float pitch = 1);
  engine::AudioSource* CreateAudioSource(const std::string& name);

 private:
  engine::AudioSource* AddVoice();
};

}  // namespace SvcModule::TLSound
