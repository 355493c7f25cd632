#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/resources/ResourceLoader.h"

namespace engine {
namespace fs = std::filesystem;

static std::string ResolveIn(const fs::path& root, const std::string& name) {
  if (root.empty()) return {};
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

std::string Resources::Resolve(const std::string& name) {
  // Names are relative and stay inside the asset roots.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
  auto& cfg = App::Current().config();
  std::string found = ResolveIn(cfg.assetsRoot, name);
  return found.empty() ? ResolveIn(cfg.generatedAssetsRoot, name) : found;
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

std::optional<nlohmann::json> Resources::LoadSettings(const std::string& name) {
  auto text = TryLoadText("settings/" + name + ".json");
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    Console::LogError("Resources.LoadSettings: settings asset " + name + " is not valid JSON");
    return std::nullopt;
  }
  return json;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& name) {
  auto text = LoadText(name);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

ResourceRequest Resources::LoadTextAsync(const std::string& name) {
  App* app = App::TryCurrent();
  if (!app) {
    Console::LogError("Resources.LoadAsync: no App is running; cannot load " + name);
    return {};
  }
  return app->Service<ResourceLoader>().Start(name);
}

}  // namespace engine
