#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// The recorder keeps the latest plays only, so a long session cannot grow it without end.
constexpr size_t kMaxRecords = 4096;
}  // namespace

AudioService::AudioService(App& app) : app_(app) {
  if (!app.config().headless) backend_ = SdlMixerBackend::Open();
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>([&app] { return app.time().unscaledTime; });
}

AudioService::~AudioService() { backend_.reset(); }

std::shared_ptr<AudioClip> AudioService::LoadClip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  if (failed_.count(name)) return nullptr;
  // Clip names come from data files: keep them inside the sounds folder.
  if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos) {
    failed_.insert(name);
    Console::LogError("Audio: bad clip name \"" + name + "\"");
    return nullptr;
  }
  const std::string resource = "sounds/" + name + ".wav";
  auto bytes = Resources::Exists(resource) ? Resources::LoadBytes(resource) : std::nullopt;
  if (!bytes) {
    failed_.insert(name);
    Console::LogError("Audio: no clip named " + name + " (" + resource + ")");
    return nullptr;
  }
  std::string error;
  auto clip = AudioClip::FromWav(name, *bytes, &error);
  if (!clip) {
    failed_.insert(name);
    Console::LogError("Audio: clip " + name + " is unreadable: " + error);
    return nullptr;
  }
  clips_[name] = clip;
  return clip;
}

void AudioService::AddClip(const std::string& name, std::shared_ptr<AudioClip> clip) {
  failed_.erase(name);
  clips_[name] = std::move(clip);
}

void AudioService::Play(int voice, const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
  if (!clip) return;
  if (plays_.size() >= kMaxRecords) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecords / 2);
  plays_.push_back({clip->name, volume, pitch, loop, app_.time().frameCount, app_.time().unscaledTime});
  backend_->Play(voice, clip, volume, pitch, loop);
}

void AudioService::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->SetMasterVolume(paused_ ? 0.0f : master_);
}

int AudioService::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const AudioPlayRecord& r) { return r.clip == clip; }));
}

float AudioListener::volume() { return App::Current().Service<AudioService>().masterVolume(); }
void AudioListener::SetVolume(float volume) { App::Current().Service<AudioService>().SetMasterVolume(volume); }
bool AudioListener::pause() { return App::Current().Service<AudioService>().paused(); }
void AudioListener::SetPause(bool paused) { App::Current().Service<AudioService>().SetPaused(paused); }

void AudioService::SetPaused(bool paused) {
  paused_ = paused;
  backend_->SetMasterVolume(paused_ ? 0.0f : master_);
}

}  // namespace engine
