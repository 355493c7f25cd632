#include "src/scene/localization/CsvFileWriter.h"

namespace scene {

CsvFileWriter::CsvFileWriter(const std::string& fileName, std::string lineEnding)
    : file_(std::make_unique<std::ofstream>(fileName, std::ios::binary)), out_(file_.get()),
      lineEnding_(std::move(lineEnding)) {}

void CsvFileWriter::WriteRow(CsvRow& row) {
  std::string line;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    if (i > 0) line.push_back(',');
    const std::string& cell = row.cells[i];
    if (cell.find_first_of("\",") == std::string::npos) {
      line += cell;
      continue;
    }
    line.push_back('"');
    for (char c : cell) {
      if (c == '"') line.push_back('"');
      line.push_back(c);
    }
    line.push_back('"');
  }
  std::string written;
  for (char c : line) {
    if (c == '\n') written += "\\n";
    else written.push_back(c);
  }
  row.LineText = written;
  *out_ << written << lineEnding_;
}

}  // namespace scene
