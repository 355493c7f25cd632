#pragma once
// Facts about the device the App draws on, as its back end reports them.
#include <optional>
#include <string>

namespace engine {

class SystemInfo {
 public:
  // The graphics device the back end draws with (the renderer's own name, such as
  // "software" or "opengl"; a phone's driver names its chip); empty before a back end
  // has drawn.
  static std::string graphicsDeviceName();
  static void SetGraphicsDeviceName(const std::string& name);
  // The operating system with its version, as the host names itself ("Linux 6.1.0-18-amd64").
  static std::string operatingSystem();
  // The machine's model; a desktop has none of its own and answers with its hardware
  // class ("x86_64").
  static std::string deviceModel();
  // What a test's device says instead (an empty optional: the host's again).
  static void SetOperatingSystem(std::optional<std::string> text);
  static void SetDeviceModel(std::optional<std::string> text);
};

}  // namespace engine
