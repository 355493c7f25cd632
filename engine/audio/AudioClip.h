#pragma once
// Sound data by name. Clips are PCM WAV files under sounds/ in the assets (or in the
// folder the build generates); they are decoded once per App and shared by every source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved, 16-bit signed

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  // Seconds at pitch 1.
  double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0; }

  // Decodes a RIFF/WAVE file with 8- or 16-bit PCM. Returns nullptr and sets `error`
  // on anything else (truncated chunks, other encodings, absurd sizes).
  static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                            std::string* error = nullptr);
  // "sounds/<name>.wav" from the App's resources, cached by the App's audio service;
  // nullptr (with one logged error per name) when missing or unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
};

}  // namespace engine
