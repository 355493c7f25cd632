#pragma once
// The content pipeline: level files (one level record per JSON file) to the game data
// resource, and a resource back to its JSON form. Every error names the file, and the
// level and member where known.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/data/Root.h"

namespace Data {

class LevelPack {
 public:
  // A level folder holds one level record per file, "0.txt", "1.txt", ... in play order
  // (a missing number is an error; the number, not the stored stage, places the level),
  // and optionally "achievements.json" with the achievement array; other files are not
  // read. A regular file instead of a folder is read as a whole tree in its JSON form
  // (what Dump writes).
  static std::shared_ptr<Root> ReadSource(const std::string& path, std::vector<std::string>& errors);
  // The name of the level file of place `index` ("7.txt"), and the place a file name
  // gives (none for names that are not a level file's).
  static std::string LevelFileName(int index);
  static std::optional<int> LevelFileIndex(const std::string& fileName);
  // One level record from its JSON text; nullptr with the error (naming `name`) appended.
  static std::shared_ptr<LevelData> ReadLevelText(const std::string& text, const std::string& name,
                                                  std::vector<std::string>& errors);
  // One level file; nullptr with the error appended.
  static std::shared_ptr<LevelData> ReadLevelFile(const std::string& file, std::vector<std::string>& errors);
  // Content rules a playable level must meet; each problem appended as "<where>: <what>".
  static void Validate(const LevelData& level, const std::string& where, std::vector<std::string>& errors);
  // Achievement rules: a name of its own (it forms the stored key), a game-services id
  // of its own, a known target, no negative count or reward. Each problem as "<file>: achievement <i> (<name>): <what>".
  static void ValidateAchievements(const std::vector<std::shared_ptr<Achievement>>& list, const std::string& file,
                                   std::vector<std::string>& errors);

  // Assigns the holder keys and encodes. False with the reason in `errors`.
  static bool Build(const std::string& path, std::string& bytes, std::vector<std::string>& errors);
  // The JSON form with the arrays inline and only the members that differ from a new
  // record's (Build reads the rest back as the same defaults). False with the decoder's
  // error. Texts that are not UTF-8 are written with \uFFFD and listed in `invalidTexts`.
  static bool Dump(const std::string& bytes, std::string& json, std::string& error,
                   std::vector<std::string>* invalidTexts = nullptr);
  static bool ReadFile(const std::string& path, std::string& bytes, std::string& error);
};

}  // namespace Data
