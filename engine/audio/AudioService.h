#pragma once
// The App's audio: the clip cache, the voice numbers, the listener (master) volume and
// the back end. Headless Apps use the null back end; a window App opens SDL_mixer on
// first use and falls back to the null back end when there is no device. Every start
// of a voice is recorded, so tests can read what would have been heard.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/App.h"

namespace engine {

struct AudioPlayRecord {
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  int frame = 0;
  double time = 0;  // unscaled seconds
};

class AudioService : public AppService {
 public:
  explicit AudioService(App& app);
  ~AudioService() override;

  // Clip "sounds/<name>.wav"; nullptr (an error logged once per name) when missing or bad.
  std::shared_ptr<AudioClip> LoadClip(const std::string& name);
  // Adds or replaces a clip under `name` (content made in code, tests).
  void AddClip(const std::string& name, std::shared_ptr<AudioClip> clip);

  int NewVoice() { return nextVoice_++; }
  void ReleaseVoice(int voice) { backend_->Release(voice); }
  void Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop);
  void Stop(int voice) { backend_->Stop(voice); }
  bool IsPlaying(int voice) const { return backend_->IsPlaying(voice); }
  void SetVolume(int voice, float volume) { backend_->SetVolume(voice, volume); }
  void SetPitch(int voice, float pitch) { backend_->SetPitch(voice, pitch); }

  float masterVolume() const { return master_; }
  void SetMasterVolume(float volume);
  // The global pause: everything falls silent until it is lifted; the volume is kept.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  const AudioBackend& backend() const { return *backend_; }
  const std::vector<AudioPlayRecord>& plays() const { return plays_; }
  int PlayCount(const std::string& clip) const;
  void ClearPlays() { plays_.clear(); }

 private:
  App& app_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::set<std::string> failed_;
  std::vector<AudioPlayRecord> plays_;
  int nextVoice_ = 1;
  float master_ = 1;
  bool paused_ = false;
};

// The global listener volume, as game code reads it.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
