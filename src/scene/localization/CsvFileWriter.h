#pragma once
// Writes rows the way CsvFileReader reads them: cells joined with commas, a cell holding
// a comma or a double quote quoted with its quotes doubled, and every line break of the
// line written as backslash and "n", so that a row stays on one line.
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "src/scene/localization/CsvRow.h"

namespace scene {

class CsvFileWriter {
 public:
  explicit CsvFileWriter(std::ostream& stream, std::string lineEnding = "\n")
      : out_(&stream), lineEnding_(std::move(lineEnding)) {}
  explicit CsvFileWriter(const std::string& fileName, std::string lineEnding = "\n");

  void WriteRow(CsvRow& row);

 private:
  std::unique_ptr<std::ofstream> file_;
  std::ostream* out_;
  std::string lineEnding_;
};

}  // namespace scene
