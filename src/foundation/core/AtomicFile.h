#pragma once
// Replacing a file so that a crash or a power cut at any moment leaves either the old
// content or the new one under its name, never a mix: the bytes go to a temporary file
// of a name no one else uses, in the target's folder, reach the disk, and are renamed
// over the target; then the folder's entry reaches the disk too.
#include <string>
#include <string_view>

namespace foundation {

class AtomicFile {
 public:
  // The folder must exist. False with `error` naming the file and the reason; a failed
  // write leaves the old file and no temporary behind.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);
};

}  // namespace foundation
