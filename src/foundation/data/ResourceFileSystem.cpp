/*
 * Reads game texts from a folder under the app's data path and keeps player records in the stored
 * settings, two stores that do not mix. Read checks the name and the shared subPath before it
 * builds a path, then reports a missing folder and a missing file by different exceptions. Write
 * only logs an error.
 */
#include "src/foundation/data/ResourceFileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/JsonFileSystem.h"

namespace foundation {

using SvcPlatform::Diagnostics::Debugger;

std::string ResourceFileSystem::subPath;

bool ResourceFileSystem::IsSafeName(const std::string& name) {
  if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
  if (!name.empty() && name.front() == '/') return false;
  std::stringstream parts(name);
  std::string part;
  // Whole elements are compared, so "a/../b" is refused while "a..b" passes. An empty name has no
  // elements and passes, which an unset subPath relies on.
  while (std::getline(parts, part, '/'))
    if (part == "..") return false;
  return true;
}

std::string ResourceFileSystem::Read(const std::string& path) {
  if (!IsSafeName(path) || !IsSafeName(subPath))
    throw FileNotFoundException("ResourceFileSystem.Read refused a name outside the text folder: " + path);
  engine::App* app = engine::App::TryCurrent();
  const std::string dataPath = app ? app->config().dataPath : std::string();
  const std::filesystem::path folder = std::filesystem::path(dataPath + "/Data/text/" + subPath);
  const std::filesystem::path file = folder / (path + ".txt");
  std::error_code ec;
  // The error_code form returns false on a file system error instead of throwing its own exception
  // type.
  if (!std::filesystem::is_directory(folder, ec))
    throw DirectoryNotFoundException("Could not find a part of the path '" + file.string() + "'.");
  // Binary mode keeps line endings and every byte as stored.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileNotFoundException("Could not find file '" + file.string() + "'.");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ResourceFileSystem::Write(const std::string& path, const std::string&) {
  Debugger::Error("ResourceFileSystem.Write is not implemented while writing " + path);
}

std::string ResourceFileSystem::LoadContext(const std::string& key) { return engine::Prefs::GetString(key, ""); }

void ResourceFileSystem::SaveContext(const std::string& key, const std::string& content) {
  engine::Prefs::SetString(key, content);
}

}  // namespace foundation
