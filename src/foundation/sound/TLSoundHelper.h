#pragma once
// Sound effects and music by clip name, vibration, and the stored on/off switches and
// volumes ("Sound.enableSFX", "Sound.enableBGM", "Sound.enableHaptic",
// "Sound.volumeMaster", "Sound.volumeSFX", "Sound.volumeBGM"). Initialises itself on
// first use; each setter that changes a value stores it and saves at once.
#include <cstdint>
#include <string>

#include "src/foundation/sound/Vibration.h"

namespace SvcModule::TLSound {

class TLSoundHelper {
 public:
  static bool EnableSFX();
  static void SetEnableSFX(bool value);
  static bool EnableBGM();
  static void SetEnableBGM(bool value);  // off fades every music channel out
  static bool EnableHaptic();
  static void SetEnableHaptic(bool value);
  static float VolumeMaster();
  static void SetVolumeMaster(float value);
  static float VolumeSFX();
  static void SetVolumeSFX(float value);
  static float VolumeBGM();
  static void SetVolumeBGM(float value);

  static void Play(const std::string& clipName, bool loop = false, float pitch = 1);
  static void Play(const std::string& clipName, float volume, bool loop = false, float pitch = 1);
  static void PlayOnce(const std::string& clipName, float volume = 1, bool loop = false, float pitch = 1);
  static bool IsPlaying(const std::string& clipName);
  static void Stop(const std::string& clipName);
  static void StopAll();
  static void PlayBGM(const std::string& clipName, int channel = 0, bool loop = true, bool useFade = true);
  static void StopBGM(int channel = 0, bool useFade = true, float fadeTime = 0.5f);
  static void StopBGMAll(bool useFade = true);
  static void SetMaxChannelForClip(const std::string& clipName, int maxChn);
  static void Vibrate(int64_t androidMillisecs, IOSVibrationType iosVibrationType);

  // Forgets the state read from storage and the player (test isolation).
  static void ResetForTesting();
};

}  // namespace SvcModule::TLSound
