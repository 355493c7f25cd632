#pragma once
// What the foundation asks of the platform core. The foundation sits below the platform,
// so it declares the calls here and the platform binds them at start-up
// (platform::BindFoundationServices, run by the composition root). Unbound, they answer
// as a device without an id, music or prefix listener would.
#include <functional>
#include <string>

namespace foundation {

class PlatformServices {
 public:
  static inline std::function<std::string()> vendorId;
  static inline std::function<void(const std::string&)> setPrefix;
  static inline std::function<bool()> isMusicPlaying;

  // The device's vendor id: a stable per-device text, empty when none is known.
  static std::string VID() { return vendorId ? vendorId() : std::string(); }
  // Hands the data prefix to the player profile.
  static void SetPrefix(const std::string& prefix) {
    if (setPrefix) setPrefix(prefix);
  }
  // True while another application plays music: no music is started then.
  static bool IsMusicPlaying() { return isMusicPlaying ? isMusicPlaying() : false; }
  static void Unbind() {
    vendorId = nullptr;
    setPrefix = nullptr;
    isMusicPlaying = nullptr;
  }
};

}  // namespace foundation
