#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/App.h"
#include "engine/core/Console.h"

namespace engine {
namespace fs = std::filesystem;

std::string Resources::Resolve(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return {};
  fs::path root = App::Current().config().assetsRoot;
  fs::path direct = root / name;
  std::error_code ec;
  if (fs::is_regular_file(direct, ec)) return direct.string();
  // No extension given: take the first file whose stem matches.
  fs::path dir = direct.parent_path();
  std::string stem = direct.filename().string();
  if (!fs::is_directory(dir, ec)) return {};
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().stem().string() == stem) return e.path().string();
  return {};
}

bool Resources::Exists(const std::string& name) { return !Resolve(name).empty(); }

static std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Resources::TryLoadText(const std::string& name) {
  std::string path = Resolve(name);
  if (path.empty()) return std::nullopt;
  return ReadFile(path);
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
  auto text = TryLoadText(name);
  if (!text) Console::LogError("Resources.Load: resource not found: " + name);
  return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& name) {
  auto text = LoadText(name);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace engine
