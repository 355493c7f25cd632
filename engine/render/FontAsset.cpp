#include "engine/render/FontAsset.h"

namespace engine {

namespace {
bool NonEmptyText(const nlohmann::json& entry, const char* field) {
  return entry.contains(field) && entry[field].is_string() && !entry[field].get<std::string>().empty();
}
}  // namespace

std::shared_ptr<FontAsset> FontAsset::FromJson(const nlohmann::json& entry, std::string& error) {
  if (!entry.is_object() || !NonEmptyText(entry, "name")) {
    error = "an entry without a text \"name\"";
    return nullptr;
  }
  auto f = std::make_shared<FontAsset>();
  f->name = entry["name"].get<std::string>();
  if (!NonEmptyText(entry, "font")) {
    error = "font asset \"" + f->name + "\" names no \"font\"";
    return nullptr;
  }
  f->font = entry["font"].get<std::string>();
  return f;
}

}  // namespace engine
