#include "src/foundation/data/DataTreeJson.h"

#include <optional>

#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/JsonTextWriter.h"

namespace Data {

using foundation::FieldError;
using foundation::Json;

namespace {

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
void WriteArray(foundation::JsonTextWriter& w, const std::optional<std::vector<std::shared_ptr<T>>>& v,
                const T* fresh) {
  if (!v) return w.Null();
  w.BeginArray();
  for (const auto& e : *v) {
    if (e) WriteJsonText(w, *e, fresh);
    else w.Null();
  }
  w.EndArray();
}

template <class Holder>
void WriteSingleton(foundation::JsonTextWriter& w, const std::shared_ptr<Holder>& h, bool changedOnly) {
  if (!h) return w.Null();
  w.BeginObject();
  if (!changedOnly || h->key) {
    w.Key("key");
    if (h->key) w.String(*h->key);
    else w.Null();
  }
  w.EndObject();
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

std::shared_ptr<LevelData> DataTreeJson::LevelFromJson(const Json& json) {
  auto level = std::make_shared<LevelData>();
  from_json(json, *level);
  return level;
}

void DataTreeJson::WriteRoot(foundation::JsonTextWriter& w, const Root& root, const ArrayWriter& levels,
                             const ArrayWriter& achievements, Members members) {
  const bool changedOnly = members == Members::Changed;
  w.BeginObject();
  w.Key("levelData");
  levels(w);
  w.Key("achievements");
  achievements(w);
  w.Key("options");
  WriteSingleton(w, root.options, changedOnly);
  w.Key("tutorialdata");
  WriteSingleton(w, root.tutorialdata, changedOnly);
  w.Key("gamedata");
  WriteSingleton(w, root.gamedata, changedOnly);
  w.EndObject();
}

std::string DataTreeJson::Text(const Root& root, const LinkWriter& links, Members members, size_t* replaced) {
  // New records to compare with; made only when needed, since holders join the pool.
  std::optional<LevelData> freshLevel;
  std::optional<Achievement> freshAchievement;
  if (members == Members::Changed) {
    freshLevel.emplace();
    freshAchievement.emplace();
  }
  size_t bad = 0;
  // Inline, or as a text of its own that the root names.
  auto array = [&](const char* name, auto write) {
    return [&, name, write](foundation::JsonTextWriter& w) {
      if (!links) return write(w);
      std::string text;
      foundation::JsonTextWriter own(text);
      write(own);
      bad += own.replacedBytes();
      links(name, text);
      w.String(name);
    };
  };
  std::string out;
  foundation::JsonTextWriter w(out);
  WriteRoot(
      w, root,
      array("levelData",
            [&](foundation::JsonTextWriter& to) { WriteArray(to, root.levelData, freshLevel ? &*freshLevel : nullptr); }),
      array("achievements",
            [&](foundation::JsonTextWriter& to) {
              WriteArray(to, root.achievements, freshAchievement ? &*freshAchievement : nullptr);
            }),
      members);
  if (replaced) *replaced = bad + w.replacedBytes();
  return out;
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
