#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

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

namespace {
// Who holds loaded data that an unload request should reach, per App.
struct UnloadHolders final : AppService {
  explicit UnloadHolders(App&) {}
  std::map<int, std::function<void()>> holders;
  int nextId = 1;
  int requests = 0;
};
}  // namespace

void Resources::UnloadUnusedAssets() {
  App* app = App::TryCurrent();
  if (!app) return;
  auto& st = app->Service<UnloadHolders>();
  ++st.requests;
  auto holders = st.holders;  // a holder may unregister while it runs
  for (auto& [id, fn] : holders)
    if (fn) fn();
}

int Resources::OnUnloadUnused(std::function<void()> holder) {
  App* app = App::TryCurrent();
  if (!app || !holder) return 0;
  auto& st = app->Service<UnloadHolders>();
  st.holders[st.nextId] = std::move(holder);
  return st.nextId++;
}

void Resources::RemoveUnloadUnused(int id) {
  if (App* app = App::TryCurrent()) app->Service<UnloadHolders>().holders.erase(id);
}

int Resources::unloadRequests() {
  App* app = App::TryCurrent();
  return app ? app->Service<UnloadHolders>().requests : 0;
}

std::vector<std::string> Resources::List(const std::string& folder) {
  std::string dir = folder;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  if (dir.find("..") != std::string::npos || (!dir.empty() && dir.front() == '/')) return {};
  auto& cfg = App::Current().config();
  std::set<std::string> names;
  for (const std::string& root : {cfg.assetsRoot, cfg.generatedAssetsRoot}) {
    if (root.empty()) continue;
    std::error_code ec;
    fs::path path = fs::path(root) / dir;
    if (!fs::is_directory(path, ec)) continue;
    for (auto& e : fs::directory_iterator(path, ec))
      if (e.is_regular_file(ec)) names.insert(dir.empty() ? e.path().filename().string() : dir + "/" + e.path().filename().string());
  }
  return {names.begin(), names.end()};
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
