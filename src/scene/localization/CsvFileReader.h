#pragma once
// Reads the string tables' CSV: one row a line (lines end at a line feed, a carriage
// return or both), fields split at commas; a field that starts with a double quote runs
// to the next lone double quote, with doubled ones read as one. A quoted field cannot
// span lines: a line break inside a text is written as backslash and "n", which the
// reader turns back into a line break.
#include <fstream>
#include <istream>
#include <memory>
#include <string>

#include "src/scene/localization/CsvRow.h"

namespace scene {

class CsvFileReader {
 public:
  explicit CsvFileReader(std::istream& stream) : in_(&stream) {}
  // A file that does not open reads as empty.
  explicit CsvFileReader(const std::string& fileName);

  // False at the end of the data or at an empty line, leaving the row's cells as they
  // were; otherwise the row holds exactly the line's fields, and the answer is whether
  // it has any.
  bool ReadRow(CsvRow& row);

 private:
  bool ReadLine(std::string& line);

  std::unique_ptr<std::ifstream> file_;
  std::istream* in_;
};

}  // namespace scene
