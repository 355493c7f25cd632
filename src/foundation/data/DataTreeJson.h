#pragma once
// The JSON form of the data tree (the level editor's texts and the data tool): the
// root's members by name, with the level and achievement arrays either inline or as a
// link naming a text of their own.
#include <functional>
#include <memory>
#include <string>

#include "src/foundation/data/JsonFields.h"
#include "src/foundation/data/Root.h"

namespace Data {

class DataTreeJson {
 public:
  using Json = foundation::Json;
  // Reads the text a link names; throws to refuse.
  using LinkReader = std::function<std::string(const std::string& name)>;
  // Receives each linked member's text; none: the arrays are written inline.
  using LinkWriter = std::function<void(const std::string& name, const std::string& text)>;

  // Sets every holder's key from its path: "options", "levelData.3", "achievements.<name>".
  static void AssignKeys(Root& root);

  // Writes the tree as it is (keys included); with a link writer the arrays go to it.
  static Json ToJson(Root& root, const LinkWriter& links = nullptr);
  static Json LevelToJson(const LevelData& level);

  // A tree from its JSON form; throws foundation::FieldError (member path) for a member
  // of the wrong type and std::runtime_error for a link that cannot be read.
  static std::shared_ptr<Root> FromJson(const Json& json, const LinkReader& links = nullptr);
  static std::shared_ptr<LevelData> LevelFromJson(const Json& json);

  // Indented text, one tab per level.
  static std::string Text(const Json& json) { return json.dump(1, '\t'); }
};

}  // namespace Data
