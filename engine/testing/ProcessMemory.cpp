#include "engine/testing/ProcessMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine::test {

namespace {

// A "Name:   123 kB" line of /proc/self/status, in bytes.
size_t StatusBytes(const char* name) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(name) + ":";
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) {
      std::istringstream fields(line.substr(prefix.size()));
      size_t kb = 0;
      if (fields >> kb) return kb * 1024;
    }
  return 0;
}

}  // namespace

size_t ResidentBytes() { return StatusBytes("VmRSS"); }

size_t PeakResidentBytes() {
  if (size_t bytes = StatusBytes("VmHWM")) return bytes;
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) return static_cast<size_t>(usage.ru_maxrss) * 1024;
  return 0;
}

bool ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

}  // namespace engine::test
