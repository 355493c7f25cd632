#include "src/foundation/data/JsonFileSystem.h"

namespace foundation {
namespace {

std::shared_ptr<IJsonFileSystem>& Installed() {
  static std::shared_ptr<IJsonFileSystem> fs;
  return fs;
}

IJsonFileSystem& Require() {
  if (!Installed()) throw std::logic_error("JsonFileSystem: no file system installed");
  return *Installed();
}

}  // namespace

bool JsonFileSystem::HasVaileFileSystem() { return Installed() != nullptr; }
void JsonFileSystem::SetFileSystem(std::shared_ptr<IJsonFileSystem> newFS) { Installed() = std::move(newFS); }
IJsonFileSystem* JsonFileSystem::fsInterface() { return Installed().get(); }
std::string JsonFileSystem::Read(const std::string& path) { return Require().Read(path); }
void JsonFileSystem::Write(const std::string& path, const std::string& content) { Require().Write(path, content); }
std::string JsonFileSystem::LoadContext(const std::string& key) { return Require().LoadContext(key); }
void JsonFileSystem::SaveContext(const std::string& key, const std::string& content) {
  Require().SaveContext(key, content);
}

}  // namespace foundation
