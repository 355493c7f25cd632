#include "engine/render/Material.h"

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
bool ReadColor(const nlohmann::json& entry, const char* field, Color& out, std::string& error) {
  if (!entry.contains(field)) return true;
  const auto& v = entry[field];
  if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), out)) return true;
  error = std::string("field \"") + field + "\" is not a colour \"#rrggbb[aa]\"";
  return false;
}

bool ReadName(const nlohmann::json& entry, std::string& name, std::string& error) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
      entry["name"].get<std::string>().empty()) {
    error = "an entry without a text \"name\"";
    return false;
  }
  name = entry["name"].get<std::string>();
  return true;
}
}  // namespace

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& entry, std::string& error) {
  auto m = std::make_shared<Material>();
  if (!ReadName(entry, m->name, error)) return nullptr;
  if (!ReadColor(entry, "color", m->color, error)) return nullptr;
  if (entry.contains("texture")) {
    const auto& t = entry["texture"];
    const std::string text = t.is_string() ? t.get<std::string>() : std::string();
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
      error = "field \"texture\" is not \"collection/sprite\"";
      return nullptr;
    }
    m->textureCollection = text.substr(0, slash);
    m->texture = text.substr(slash + 1);
  }
  if (entry.contains("outline")) {
    const auto& o = entry["outline"];
    if (!o.is_object() || !o.contains("width") || !o["width"].is_number() || !(o["width"].get<float>() >= 0)) {
      error = "field \"outline\" needs a width of 0 or more";
      return nullptr;
    }
    m->outlineWidth = o["width"].get<float>();
    if (!ReadColor(o, "color", m->outlineColor, error)) return nullptr;
  }
  if (entry.contains("bold")) {
    if (!entry["bold"].is_boolean()) {
      error = "field \"bold\" is not true or false";
      return nullptr;
    }
    m->bold = entry["bold"].get<bool>();
  }
  return m;
}

std::shared_ptr<Material> Material::Load(const std::string& resourceName) {
  std::optional<std::string> text = Resources::LoadText(resourceName);
  if (!text) return nullptr;  // logged by the loader
  auto json = nlohmann::json::parse(*text, nullptr, false);
  std::string error = "it is not JSON";
  std::shared_ptr<Material> m = json.is_discarded() ? nullptr : FromJson(json, error);
  if (!m) Console::LogError("Material " + resourceName + ": " + error);
  return m;
}

}  // namespace engine
