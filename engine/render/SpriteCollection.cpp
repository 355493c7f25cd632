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
  if (node.is_string()) {
    const std::string& text = node.get<std::string>();
    std::string out = Substitute(text, vars);
    // A string that was nothing but one "{var}" takes the value's type: "{sides}" -> 6.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}' && text.find('{', 1) == std::string::npos) {
      json number = json::parse(out, nullptr, false);
      if (number.is_number()) return number;
    }
    return out;
  }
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
  // "base": another sprite of this collection drawn first, with these layers on top.
  if (auto base = recipe.find("base"); base != recipe.end()) {
    const SpriteDef* b = base->is_string() ? Find(base->get<std::string>()) : nullptr;
    if (!b) {
      Console::LogError("SpriteCollection " + name_ + ": sprite \"" + name + "\" builds on a sprite that does not exist; skipped");
      return false;
    }
    json merged = b->recipe;
    for (auto& [k, v] : recipe.items())
      if (k != "layers" && k != "base") merged[k] = v;
    json layers = merged.contains("layers") && merged["layers"].is_array() ? merged["layers"] : json::array();
    if (recipe.contains("layers") && recipe["layers"].is_array())
      for (auto& l : recipe["layers"]) layers.push_back(l);
    merged["layers"] = layers;
    def.recipe = merged;
  }
  const json& r = def.recipe;
  auto size = r.find("size");
  if (size != r.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number() &&
      (*size)[1].is_number()) {
    def.width = (*size)[0].get<int>();
    def.height = (*size)[1].get<int>();
  }
  if (def.width < 1 || def.height < 1 || def.width > 4096 || def.height > 4096) {
    Console::LogError("SpriteCollection " + name_ + ": sprite \"" + name + "\" has a bad size; skipped");
    return false;
  }
  auto border = r.find("border");
  if (border != r.end() && border->is_array() && border->size() == 4) {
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
  std::vector<std::pair<std::string, json>> pending;
  if (root.contains("sprites") && root["sprites"].is_object())
    for (auto& [k, v] : root["sprites"].items()) pending.emplace_back(k, v);
  if (root.contains("families") && root["families"].is_array()) {
    for (auto& family : root["families"]) {
      if (!family.is_object() || !family.contains("names") || !family["names"].is_string() ||
          !family.contains("recipe")) {
        Console::LogError("SpriteCollection " + name + ": a family needs \"names\" and \"recipe\"; skipped");
        continue;
      }
      for (auto& vars : Expand(family))
        pending.emplace_back(Substitute(family["names"].get<std::string>(), vars), SubstituteAll(family["recipe"], vars));
    }
  }
  // A sprite may build on one listed after it: add in passes until nothing moves.
  for (bool progress = true; progress && !pending.empty();) {
    progress = false;
    std::vector<std::pair<std::string, json>> waiting;
    for (auto& [n, recipe] : pending) {
      auto base = recipe.is_object() ? recipe.find("base") : recipe.end();
      if (recipe.is_object() && base != recipe.end() && base->is_string() && !c.Find(base->get<std::string>())) {
        waiting.emplace_back(n, recipe);
        continue;
      }
      c.AddSprite(n, recipe);
      progress = true;
    }
    pending = std::move(waiting);
  }
  for (auto& [n, recipe] : pending) c.AddSprite(n, recipe);  // logs the missing base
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
