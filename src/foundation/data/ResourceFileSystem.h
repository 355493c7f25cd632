#pragma once
// Texts from <data path>/Data/text/<subPath>/<name>.txt; records in the stored settings.
#include <string>

#include "src/foundation/data/IJsonFileSystem.h"

namespace foundation {

class ResourceFileSystem final : public IJsonFileSystem {
 public:
  static std::string subPath;

  // Names come from data files: a name that would leave the text folder is refused.
  std::string Read(const std::string& path) override;
  void Write(const std::string& path, const std::string& content) override;
  std::string LoadContext(const std::string& key) override;
  void SaveContext(const std::string& key, const std::string& content) override;

  // A name made of plain path elements: no "..", no leading "/", no "\\" or NUL.
  static bool IsSafeName(const std::string& name);
};

}  // namespace foundation
