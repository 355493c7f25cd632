#pragma once
#include <string>

namespace platform {

class Guid {
 public:
  // A new random (version 4) GUID in its 36-character hyphenated lower-case form.
  static std::string NewText();
};

}  // namespace platform
