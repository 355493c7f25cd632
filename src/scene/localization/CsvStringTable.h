#pragma once
// The string tables' layout: the first CSV row is the header, whose cells 1..n are the
// text keys (cell 0 is not used); every further row is one language, its code in cell 0
// and its texts in the keys' columns. One language is read at a time.
#include <map>
#include <string>

namespace scene {

class CsvStringTable {
 public:
  // Where the string tables live in the assets; they are named without it.
  static constexpr const char* Folder = "strings";

  // Adds the texts of `language` from the table `resName` to `table`. A missing
  // resource logs "stringTable [<name>] not found" and gives false. With no row for the
  // language the last row read stands in (the last one of the data). A row shorter than
  // the header logs the first key it has no text for.
  static bool Load(const std::string& resName, const std::string& language, std::map<std::string, std::string>& table);
  // The same over the table's text itself.
  static void Read(const std::string& text, const std::string& language, std::map<std::string, std::string>& table);
};

}  // namespace scene
