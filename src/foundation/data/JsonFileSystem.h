#pragma once
// The one indirection for the data texts and the per-player records.
#include <memory>
#include <stdexcept>
#include <string>

#include "src/foundation/data/IJsonFileSystem.h"

namespace foundation {

class FileNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class DirectoryNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonFileSystem {
 public:
  static bool HasVaileFileSystem();
  static void SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS);
  static IJsonFileSystem* fsInterface();
  // With none installed these are a programming error (std::logic_error).
  static std::string Read(const std::string& path);
  static void Write(const std::string& path, const std::string& content);
  static std::string LoadContext(const std::string& key);
  static void SaveContext(const std::string& key, const std::string& content);
};

}  // namespace foundation
