#include "src/foundation/data/DataTreeJson.h"

#include "src/foundation/core/JsonReader.h"

namespace Data {

using foundation::FieldError;
using foundation::Json;

namespace {

template <class Holder>
Json SingletonToJson(const std::shared_ptr<Holder>& h) {
  if (!h) return nullptr;
  return Json{{"key", foundation::JsonFields::Of(h->key)}};
}

template <class Holder>
void SingletonFromJson(const Json& j, const char* name, std::shared_ptr<Holder>& h) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null()) return;  // the constructor's holder stays
  if (!it->is_object()) throw FieldError(name, "expected an object");
  try {
    foundation::JsonFields::Read(*it, "key", h->key);
  } catch (const FieldError& e) {
    throw e.Within(name);
  }
}

template <class T>
void ArrayFromJson(const Json& j, const char* name, const DataTreeJson::LinkReader& links,
                   std::optional<std::vector<std::shared_ptr<T>>>& out) {
  auto it = j.find(name);
  if (it == j.end()) return;
  Json linked;
  const Json* found = &*it;
  if (found->is_string()) {
    const std::string link = found->get<std::string>();
    if (!links) throw FieldError(name, "is a link (\"" + link + "\") but no texts can be read");
    std::string error;
    auto read = foundation::JsonReader::TryParse(links(link), &error);
    if (!read) throw FieldError(name, "linked text \"" + link + "\" is not valid JSON: " + error);
    linked = std::move(*read);
    found = &linked;
  }
  const Json& value = *found;
  if (value.is_null()) {
    out.reset();
    return;
  }
  if (!value.is_array()) throw FieldError(name, "expected an array or a link name");
  std::vector<std::shared_ptr<T>> list;
  list.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i].is_null()) {
      list.push_back(nullptr);
      continue;
    }
    auto e = std::make_shared<T>();
    try {
      from_json(value[i], *e);
    } catch (const FieldError& err) {
      throw err.Within(std::string(name) + "[" + std::to_string(i) + "]");
    }
    list.push_back(std::move(e));
  }
  out = std::move(list);
}

template <class T>
Json ArrayToJson(const std::optional<std::vector<std::shared_ptr<T>>>& v) {
  if (!v) return nullptr;
  Json a = Json::array();
  for (const auto& e : *v) {
    if (!e) {
      a.push_back(nullptr);
      continue;
    }
    Json x;
    to_json(x, *e);
    a.push_back(std::move(x));
  }
  return a;
}

}  // namespace

void DataTreeJson::AssignKeys(Root& root) {
  if (root.options) root.options->key = "options";
  if (root.tutorialdata) root.tutorialdata->key = "tutorialdata";
  if (root.gamedata) root.gamedata->key = "gamedata";
  if (root.levelData)
    for (size_t i = 0; i < root.levelData->size(); ++i)
      if (auto& level = (*root.levelData)[i]) level->key = "levelData." + std::to_string(i);
  if (root.achievements)
    for (size_t i = 0; i < root.achievements->size(); ++i)
      if (auto& a = (*root.achievements)[i]) a->key = "achievements." + (a->name ? *a->name : std::to_string(i));
}

Json DataTreeJson::LevelToJson(const LevelData& level) {
  Json j;
  to_json(j, level);
  return j;
}

std::shared_ptr<LevelData> DataTreeJson::LevelFromJson(const Json& json) {
  auto level = std::make_shared<LevelData>();
  from_json(json, *level);
  return level;
}

Json DataTreeJson::ToJson(Root& root, const LinkWriter& links) {
  Json j = Json::object();
  Json levels = ArrayToJson(root.levelData);
  Json achievements = ArrayToJson(root.achievements);
  if (links) {
    links("levelData", Text(levels));
    links("achievements", Text(achievements));
    j["levelData"] = "levelData";
    j["achievements"] = "achievements";
  } else {
    j["levelData"] = std::move(levels);
    j["achievements"] = std::move(achievements);
  }
  j["options"] = SingletonToJson(root.options);
  j["tutorialdata"] = SingletonToJson(root.tutorialdata);
  j["gamedata"] = SingletonToJson(root.gamedata);
  return j;
}

std::shared_ptr<Root> DataTreeJson::FromJson(const Json& json, const LinkReader& links) {
  if (!json.is_object()) throw FieldError("", "expected an object");
  auto root = std::make_shared<Root>();
  SingletonFromJson(json, "options", root->options);
  SingletonFromJson(json, "tutorialdata", root->tutorialdata);
  SingletonFromJson(json, "gamedata", root->gamedata);
  ArrayFromJson(json, "levelData", links, root->levelData);
  ArrayFromJson(json, "achievements", links, root->achievements);
  return root;
}

}  // namespace Data
