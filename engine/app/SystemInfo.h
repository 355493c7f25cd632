#pragma once
// Facts about the device the App draws on, as its back end reports them.
#include <string>

namespace engine {

class SystemInfo {
 public:
  // The graphics device the back end draws with (the renderer's own name, such as
  // "software" or "opengl"; a phone's driver names its chip); empty before a back end
  // has drawn.
  static std::string graphicsDeviceName();
  static void SetGraphicsDeviceName(const std::string& name);
  // The device's memory in megabytes (tests set a small phone's).
  static int systemMemorySize();
  static void SetSystemMemorySize(int megabytes);
};

}  // namespace engine
