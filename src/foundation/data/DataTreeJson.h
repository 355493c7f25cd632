#pragma once
// The JSON form of the data tree (the level editor's texts and the data tool): the
// root's members by name, with the level and achievement arrays either inline or as a
// link naming a text of their own.
#include <functional>
#include <memory>
#include <string>

#include "src/foundation/data/JsonFields.h"
#include "src/foundation/data/Root.h"

namespace foundation {
class JsonTextWriter;
}

namespace Data {

class DataTreeJson {
 public:
  using Json = foundation::Json;
  // Reads the text a link names; throws to refuse.
  using LinkReader = std::function<std::string(const std::string& name)>;
  // Receives each linked member's text; none: the arrays are written inline.
  using LinkWriter = std::function<void(const std::string& name, const std::string& text)>;

  enum class Members {
    All,      // every member, as the editor reads and writes them
    Changed,  // only members that differ from a new record's; reads back the same
  };

  // Sets every holder's key from its path: "options", "levelData.3", "achievements.<name>".
  static void AssignKeys(Root& root);

  // The tree as it is (keys included), indented with one tab per level and written as it
  // goes, so time and memory follow the size of the tree. With a link writer the arrays
  // go to it as texts of their own. Texts that are not UTF-8 are written with \uFFFD;
  // `replaced` counts the bytes.
  static std::string Text(const Root& root, const LinkWriter& links = nullptr, Members members = Members::All,
                          size_t* replaced = nullptr);
  // Writes the level or achievement array (or its link) where its member goes.
  using ArrayWriter = std::function<void(foundation::JsonTextWriter& w)>;
  // The root object around arrays written by the caller (one record at a time, say);
  // the singleton holders come from `root`.
  static void WriteRoot(foundation::JsonTextWriter& w, const Root& root, const ArrayWriter& levels,
                        const ArrayWriter& achievements, Members members);

  // A tree from its JSON form; throws foundation::FieldError (member path) for a member
  // of the wrong type and std::runtime_error for a link that cannot be read.
  static std::shared_ptr<Root> FromJson(const Json& json, const LinkReader& links = nullptr);
  static std::shared_ptr<LevelData> LevelFromJson(const Json& json);
};

}  // namespace Data
