#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/audio/AudioService.h"
#include "engine/core/App.h"

namespace engine {
namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                              std::string* error) {
  const size_t n = bytes.size();
  const uint8_t* d = bytes.data();
  if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) {
    Fail(error, "not a RIFF/WAVE file");
    return nullptr;
  }
  int channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= n) {
    uint32_t size = Le32(d + pos + 4);
    const uint8_t* body = d + pos + 8;
    size_t avail = n - (pos + 8);
    if (size > avail) {
      // A data chunk cut short by a crash mid-write still holds usable samples; any
      // other truncated chunk makes the file unreadable.
      if (std::memcmp(d + pos, "data", 4) != 0) {
        Fail(error, "truncated chunk");
        return nullptr;
      }
      size = static_cast<uint32_t>(avail);
    }
    if (std::memcmp(d + pos, "fmt ", 4) == 0) {
      if (size < 16) {
        Fail(error, "format chunk too short");
        return nullptr;
      }
      uint16_t format = Le16(body);
      channels = Le16(body + 2);
      rate = static_cast<int>(Le32(body + 4));
      bits = Le16(body + 14);
      if (format != 1) {
        Fail(error, "only PCM is supported");
        return nullptr;
      }
      haveFormat = true;
    } else if (std::memcmp(d + pos, "data", 4) == 0) {
      data = body;
      dataSize = size;
    }
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat || !data) {
    Fail(error, "missing format or data chunk");
    return nullptr;
  }
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000 || (bits != 8 && bits != 16)) {
    Fail(error, "unsupported channel count, rate or sample size");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = rate;
  clip->channels = channels;
  const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
  const size_t frames = dataSize / frameBytes;
  clip->samples.resize(frames * channels);
  for (size_t i = 0; i < frames * channels; ++i) {
    if (bits == 16)
      clip->samples[i] = static_cast<int16_t>(Le16(data + 2 * i));
    else
      clip->samples[i] = static_cast<int16_t>((static_cast<int>(data[i]) - 128) << 8);
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  return App::Current().Service<AudioService>().LoadClip(name);
}

}  // namespace engine
