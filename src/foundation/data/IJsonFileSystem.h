#pragma once
#include <string>

namespace foundation {

// Where the data tree's JSON texts are read and written, and where per-player records live.
class IJsonFileSystem {
 public:
  virtual ~IJsonFileSystem() = default;
  virtual std::string Read(const std::string& path) = 0;
  virtual void Write(const std::string& path, const std::string& content) = 0;
  virtual std::string LoadContext(const std::string& key) = 0;
  virtual void SaveContext(const std::string& key, const std::string& content) = 0;
};

}  // namespace foundation
