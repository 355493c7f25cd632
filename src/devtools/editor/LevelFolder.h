#pragma once
// The level editor's files: one level record per file, "0.txt", "1.txt", ... in the
// folder of the current data set (the game data's variant postfix) below `root`, which
// is relative to the working directory (the repository root for a developer). The data
// tool builds the same folder into the game data.
//
// No level file is ever lost or torn. Every file is replaced by writing beside it and
// renaming; an operation on several files (insert, delete, swap) first checks every
// source and target, then copies contents file by file in an order that keeps each
// file's bytes either as they were or as they end, and puts back what it changed when a
// step fails. A process killed between two steps leaves a duplicate at worst (and, in a
// swap, the swap file holding the level that would otherwise be missing), never a gap or
// a torn file. Messages go to the engine's console and name the file.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/data/LevelData.h"

namespace devtools {

class LevelFolder {
 public:
  static constexpr const char* kDefaultRoot = "assets/levels";

  std::string root = kDefaultRoot;
  // For tests: asked before each file is replaced or removed (not while putting things
  // back); false fails that step as a disk error would.
  std::function<bool(const std::string& path)> beforeChange;

  // The current data set's folder, and the files in it.
  std::string Folder() const;
  std::string LevelPath(int32_t index) const;
  std::string MergedPath() const;  // "levelData.txt", every level in one array
  std::string SwapPath() const;    // "temp.txt", the first file's copy while a swap runs

  bool Exists(int32_t index) const;
  // Level files 0, 1, ... up to the first missing one.
  int32_t Count() const;

  struct ReadResult {
    // Never null: a new, empty record when the file cannot be used.
    std::shared_ptr<Data::LevelData> level;
    std::string error;  // empty when the file was read whole
    bool ok() const { return error.empty(); }
  };
  // A file that is missing, is not JSON, is not a level record or lacks an array the
  // editor needs gives an empty record and one console error naming the file and field.
  ReadResult Read(int32_t index) const;

  // The JSON text a level file holds.
  static std::string LevelText(const Data::LevelData& level);

  // Creates or replaces file `index`.
  bool Write(int32_t index, const std::string& text);
  // Moves files index .. levelLength - 1 up by one, the highest first, then writes `text`
  // as file `index`. Moved files keep the stage stored in them.
  bool Insert(int32_t index, int32_t levelLength, const std::string& text);
  // Removes file `index` and moves the files after it, up to levelLength - 1, down by one.
  bool Delete(int32_t index, int32_t levelLength);
  // Exchanges the contents of two files through the swap file; a file with itself is
  // left alone. Refused while a swap file is there: it is what an interrupted swap left
  // and may be the only copy of a level.
  bool Swap(int32_t index1, int32_t index2);
  // Writes files 0 .. levelLength - 1 into the merged file, each with its position as
  // its stage. Nothing is written when one of them cannot be read.
  bool Merge(int32_t levelLength);
  // The records of the merged file; empty, with a console error, when it is missing or
  // unreadable.
  std::vector<std::shared_ptr<Data::LevelData>> ReadMerged() const;

 private:
  struct Change {
    std::string path;
    std::optional<std::string> bytes;  // none: remove the file
  };
  // Checks that the folder exists and no target is anything but a file, then applies the
  // changes in order; on a failure puts back every change made. `what` names the
  // operation in messages.
  bool Apply(const std::vector<Change>& changes, const std::string& what);
  // The bytes of a level file that an operation moves; false with a console error.
  bool ReadSource(int32_t index, const std::string& what, std::string& bytes) const;
  bool FolderExists(const std::string& what) const;
};

}  // namespace devtools
