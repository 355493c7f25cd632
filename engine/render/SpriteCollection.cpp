#include "engine/render/SpriteCollection.h"

#include "engine/core/Console.h"

namespace engine {

namespace {
using json = nlohmann::json;
using Vars = std::vector<std::pair<std::string, std::string>>;

std::string Substitute(std::string text, const Vars& vars) {
  for (auto& [key, value] : vars) {
    std::string token = "{" + key + "}";
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
      text.replace(at, token.size(), value);
  }
  return text;
}

json SubstituteAll(const json& node, const Vars& vars) {
  if (node.is_string()) return Substitute(node.get<std::string>(), vars);
  if (node.is_array()) {
    json out = json::array();
    for (auto& v : node) out.push_back(SubstituteAll(v, vars));
    return out;
  }
  if (node.is_object()) {
    json out = json::object();
    for (auto& [k, v] : node.items()) out[k] = SubstituteAll(v, vars);
    return out;
  }
  return node;
}

std::string ValueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return v.dump();
}

// Every combination of the family's array-valued variables, times each "each" row.
std::vector<Vars> Expand(const json& family) {
  std::vector<Vars> rows{{}};
  for (auto& [key, value] : family.items()) {
    if (key == "names" || key == "recipe" || key == "each" || !value.is_array()) continue;
    std::vector<Vars> next;
    for (auto& row : rows)
      for (auto& v : value) {
        Vars r = row;
        r.emplace_back(key, ValueText(v));
        next.push_back(std::move(r));
      }
    rows = std::move(next);
  }
  if (family.contains("each") && family["each"].is_array()) {
    std::vector<Vars> next;
    for (auto& row : rows)
      for (auto& each : family["each"]) {
        if (!each.is_object()) continue;
        Vars r = row;
        for (auto& [k, v] : each.items()) r.emplace_back(k, ValueText(v));
        next.push_back(std::move(r));
      }
    rows = std::move(next);
  }
  return rows;
}
}  // namespace

bool SpriteCollection::AddSprite(const std::string& name, const json& recipe) {
  if (name.empty() || !recipe.is_object()) {
    Console::LogError("SpriteCollection " + name_ + ": sprite \"" + name + "\" has no recipe object; skipped");
    return false;
  }
  SpriteDef def;
  def.name = name;
  def.recipe = recipe;
  auto size = recipe.find("size");
  if (size != recipe.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() &&
      (*size)[1].is_number()) {
    def.width = (*size)[0].get<int>();
    def.height = (*size)[1].get<int>();
  }
  if (def.width < 1 || def.height < 1 || def.width > 4096 || def.height > 4096) {
    Console::LogError("SpriteCollection " + name_ + ": sprite \"" + name + "\" has a bad size; skipped");
    return false;
  }
  auto border = recipe.find("border");
  if (border != recipe.end() && border->is_array() && border->size() == 4) {
    for (int i = 0; i < 4; ++i)
      def.border[i] = (*border)[i].is_number() ? std::max(0.0f, (*border)[i].get<float>()) : 0.0f;
  }
  sprites_[name] = std::move(def);
  return true;
}

std::optional<SpriteCollection> SpriteCollection::Parse(const std::string& name, const std::string& jsonText) {
  json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Console::LogError("SpriteCollection " + name + ": not a valid JSON object");
    return std::nullopt;
  }
  SpriteCollection c;
  c.name_ = name;
  if (root.contains("pixelsPerUnit") && root["pixelsPerUnit"].is_number() && root["pixelsPerUnit"].get<float>() > 0)
    c.pixelsPerUnit_ = root["pixelsPerUnit"].get<float>();
  if (root.contains("colors") && root["colors"].is_object()) {
    for (auto& [k, v] : root["colors"].items()) {
      Color col;
      if (v.is_string() && Color::FromHex(v.get<std::string>().c_str(), col)) c.colors_[k] = col;
      else Console::LogError("SpriteCollection " + name + ": colour \"" + k + "\" is not #rrggbb[aa]");
    }
  }
  if (root.contains("sprites") && root["sprites"].is_object())
    for (auto& [k, v] : root["sprites"].items()) c.AddSprite(k, v);
  if (root.contains("families") && root["families"].is_array()) {
    for (auto& family : root["families"]) {
      if (!family.is_object() || !family.contains("names") || !family["names"].is_string() ||
          !family.contains("recipe")) {
        Console::LogError("SpriteCollection " + name + ": a family needs \"names\" and \"recipe\"; skipped");
        continue;
      }
      for (auto& vars : Expand(family))
        c.AddSprite(Substitute(family["names"].get<std::string>(), vars), SubstituteAll(family["recipe"], vars));
    }
  }
  return c;
}

const SpriteDef* SpriteCollection::Find(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : &it->second;
}

bool SpriteCollection::NamedColor(const std::string& key, Color& out) const {
  auto it = colors_.find(key);
  if (it == colors_.end()) return false;
  out = it->second;
  return true;
}

bool SpriteCollection::ResolveColor(const std::string& text, Color& out) const {
  if (!text.empty() && text[0] == '@') return NamedColor(text.substr(1), out);
  return Color::FromHex(text.c_str(), out);
}

}  // namespace engine
