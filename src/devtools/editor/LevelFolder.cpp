#include "src/devtools/editor/LevelFolder.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "src/devtools/editor/LevelCheck.h"
#include "src/foundation/core/AtomicFile.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/data/DataContainer.h"
#include "src/foundation/data/DataTreeJson.h"
#include "src/foundation/data/JsonTextWriter.h"
#include "src/foundation/data/LevelPack.h"
#include "src/foundation/data/Root.h"

namespace devtools {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "Level editor: ";

void Error(const std::string& message) { engine::Console::LogError(kPrefix + message); }

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsThere(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string LevelFolder::Folder() const {
  const std::string set = foundation::DataContainer<Data::Root>::GetPostfix();
  return set.empty() ? root : root + "/" + set;
}

std::string LevelFolder::LevelPath(int32_t index) const {
  return Folder() + "/" + Data::LevelPack::LevelFileName(index);
}

std::string LevelFolder::MergedPath() const { return Folder() + "/levelData.txt"; }

std::string LevelFolder::SwapPath() const { return Folder() + "/temp.txt"; }

bool LevelFolder::Exists(int32_t index) const { return index >= 0 && IsFile(LevelPath(index)); }

int32_t LevelFolder::Count() const {
  std::error_code ec;
  if (!fs::is_directory(Folder(), ec)) {
    Error("the level folder " + Folder() + " does not exist; no level files");
    return 0;
  }
  int32_t n = 0;
  while (Exists(n)) ++n;
  return n;
}

LevelFolder::ReadResult LevelFolder::Read(int32_t index) const {
  ReadResult result;
  const std::string path = LevelPath(index);
  std::error_code ec;
  std::vector<std::string> errors;
  if (!fs::is_directory(Folder(), ec)) {
    errors.push_back(path + ": the level folder " + Folder() + " does not exist");
  } else if (!IsFile(path)) {
    errors.push_back("Could not find file '" + path + "'.");
  } else if (auto level = Data::LevelPack::ReadLevelFile(path, errors)) {
    for (const auto& part : LevelCheck::MissingParts(*level)) errors.push_back(path + ": " + part);
    if (errors.empty()) result.level = std::move(level);
  }
  if (!errors.empty()) {
    result.error = errors.front();
    for (const auto& e : errors) Error(e + "; an empty level is shown");
  }
  if (!result.level) result.level = std::make_shared<Data::LevelData>();
  return result;
}

std::string LevelFolder::LevelText(const Data::LevelData& level) {
  std::string text;
  foundation::JsonTextWriter w(text);
  Data::WriteJsonText(w, level);
  text += '\n';
  return text;
}

bool LevelFolder::FolderExists(const std::string& what) const {
  std::error_code ec;
  if (fs::is_directory(Folder(), ec)) return true;
  Error(what + ": the level folder " + Folder() + " does not exist; nothing was written");
  return false;
}

bool LevelFolder::ReadSource(int32_t index, const std::string& what, std::string& bytes) const {
  const std::string path = LevelPath(index);
  std::string error;
  if (!IsFile(path)) {
    Error(what + ": " + path + " is missing (the level count is out of date?); nothing was changed");
    return false;
  }
  if (!Data::LevelPack::ReadFile(path, bytes, error)) {
    Error(what + ": " + error + "; nothing was changed");
    return false;
  }
  return true;
}

bool LevelFolder::Apply(const std::vector<Change>& changes, const std::string& what) {
  if (!FolderExists(what)) return false;
  // What each target holds now, to put it back.
  std::vector<std::optional<std::string>> before;
  for (const Change& c : changes) {
    if (IsThere(c.path) && !IsFile(c.path)) {
      Error(what + ": " + c.path + " is in the way (not a file); nothing was changed");
      return false;
    }
    std::string bytes, error;
    if (!IsFile(c.path)) before.emplace_back();
    else if (Data::LevelPack::ReadFile(c.path, bytes, error)) before.emplace_back(std::move(bytes));
    else {
      Error(what + ": " + error + "; nothing was changed");
      return false;
    }
  }
  size_t done = 0;
  std::string error;
  for (; done < changes.size(); ++done) {
    const Change& c = changes[done];
    if (beforeChange && !beforeChange(c.path)) {
      error = c.path + ": the change was refused";
      break;
    }
    if (c.bytes) {
      if (!foundation::AtomicFile::Write(c.path, *c.bytes, error)) break;
    } else {
      std::error_code ec;
      if (!fs::remove(c.path, ec) && ec) {
        error = c.path + ": cannot remove (" + ec.message() + ")";
        break;
      }
    }
  }
  if (done == changes.size()) return true;
  bool restored = true;
  for (size_t k = done; k-- > 0;) {
    const Change& c = changes[k];
    std::string restoreError;
    std::error_code ec;
    if (before[k] ? !foundation::AtomicFile::Write(c.path, *before[k], restoreError)
                  : (!fs::remove(c.path, ec) && ec)) {
      restored = false;
      Error(what + ": cannot put back " + c.path + " (" + (restoreError.empty() ? ec.message() : restoreError) +
            "); it holds the content it was given");
    }
  }
  Error(what + ": " + error + (restored ? "; every file is as it was" : ""));
  return false;
}

bool LevelFolder::Write(int32_t index, const std::string& text) {
  const std::string what = "saving level file " + std::to_string(index);
  if (index < 0) {
    Error(what + ": no such index; nothing was written");
    return false;
  }
  return Apply({{LevelPath(index), text}}, what);
}

bool LevelFolder::Insert(int32_t index, int32_t levelLength, const std::string& text) {
  const std::string what = "inserting level file " + std::to_string(index);
  if (index < 0) {
    Error(what + ": no such index; nothing was written");
    return false;
  }
  if (!FolderExists(what)) return false;
  std::vector<Change> changes;
  if (index < levelLength) {
    // The file after the last must not exist yet: the count would be out of date.
    if (IsThere(LevelPath(levelLength))) {
      Error(what + ": " + LevelPath(levelLength) + " already exists (the level count is out of date?); " +
            "nothing was changed");
      return false;
    }
    for (int32_t i = levelLength - 1; i >= index; --i) {
      std::string bytes;
      if (!ReadSource(i, what, bytes)) return false;
      changes.push_back({LevelPath(i + 1), std::move(bytes)});
    }
  }
  changes.push_back({LevelPath(index), text});
  return Apply(changes, what);
}

bool LevelFolder::Delete(int32_t index, int32_t levelLength) {
  const std::string what = "deleting level file " + std::to_string(index);
  if (index < 0) {
    Error(what + ": no such index; nothing was changed");
    return false;
  }
  std::vector<Change> changes;
  for (int32_t i = index + 1; i < levelLength; ++i) {
    std::string bytes;
    if (!ReadSource(i, what, bytes)) return false;
    changes.push_back({LevelPath(i - 1), std::move(bytes)});
  }
  const int32_t last = changes.empty() ? index : levelLength - 1;
  if (IsThere(LevelPath(last))) changes.push_back({LevelPath(last), std::nullopt});
  if (changes.empty()) return true;
  return Apply(changes, what);
}

bool LevelFolder::Swap(int32_t index1, int32_t index2) {
  if (index1 == index2) return true;
  const std::string what = "swapping level files " + std::to_string(index1) + " and " + std::to_string(index2);
  if (index1 < 0 || index2 < 0) {
    Error(what + ": no such index; nothing was changed");
    return false;
  }
  if (IsThere(SwapPath())) {
    Error(what + ": " + SwapPath() + " is left from an interrupted swap and may hold the only copy of a level; " +
          "look at it and remove it first. Nothing was changed");
    return false;
  }
  std::string bytes1, bytes2;
  if (!ReadSource(index1, what, bytes1) || !ReadSource(index2, what, bytes2)) return false;
  // While the first file is overwritten its level stays whole in the swap file.
  return Apply({{SwapPath(), bytes1},
                {LevelPath(index1), std::move(bytes2)},
                {LevelPath(index2), bytes1},
                {SwapPath(), std::nullopt}},
               what);
}

bool LevelFolder::Merge(int32_t levelLength) {
  const std::string what = "merging the level files";
  std::string text;
  foundation::JsonTextWriter w(text);
  w.BeginArray();
  for (int32_t i = 0; i < levelLength; ++i) {
    ReadResult read = Read(i);
    if (!read.ok()) {
      Error(what + ": " + LevelPath(i) + " cannot be read; " + MergedPath() + " was not written");
      return false;
    }
    read.level->stage = i;
    Data::WriteJsonText(w, *read.level);
  }
  w.EndArray();
  text += '\n';
  return Apply({{MergedPath(), std::move(text)}}, what);
}

std::vector<std::shared_ptr<Data::LevelData>> LevelFolder::ReadMerged() const {
  const std::string path = MergedPath();
  std::string text, error;
  if (!IsFile(path)) {
    Error("Could not find file '" + path + "'.");
    return {};
  }
  if (!Data::LevelPack::ReadFile(path, text, error)) {
    Error(error);
    return {};
  }
  try {
    const foundation::Json json = foundation::JsonReader::Parse(text);
    if (!json.is_array()) {
      Error(path + ": expected an array of level records");
      return {};
    }
    std::vector<std::shared_ptr<Data::LevelData>> levels;
    for (size_t i = 0; i < json.size(); ++i) {
      try {
        levels.push_back(Data::DataTreeJson::LevelFromJson(json[i]));
      } catch (const foundation::FieldError& e) {
        Error(path + ": level " + std::to_string(i) + ": " + e.what());
        return {};
      }
    }
    return levels;
  } catch (const foundation::JsonReadError& e) {
    Error(path + ": " + e.what());
    return {};
  }
}

}  // namespace devtools
