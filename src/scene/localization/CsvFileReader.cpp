#include "src/scene/localization/CsvFileReader.h"

#include "src/scene/localization/LineBreaks.h"

namespace scene {

CsvFileReader::CsvFileReader(const std::string& fileName)
    : file_(std::make_unique<std::ifstream>(fileName, std::ios::binary)), in_(file_.get()) {}

bool CsvFileReader::ReadLine(std::string& line) {
  line.clear();
  std::istream& in = *in_;
  if (!in.good() || in.peek() == std::char_traits<char>::eof()) return false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (in.peek() == '\n') in.get();
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  return true;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
  std::string line;
  const bool got = ReadLine(line);
  row.LineText = got ? line : std::string();
  if (!got || line.empty()) return false;

  line = WithLineBreaks(line);
  row.LineText = line;

  size_t pos = 0, count = 0;
  const size_t n = line.size();
  while (pos < n) {
    std::string value;
    if (line[pos] == '"') {
      size_t i = pos + 1;
      while (i < n) {
        if (line[i] == '"') {
          if (i + 1 < n && line[i + 1] == '"') {
            value.push_back('"');
            i += 2;
            continue;
          }
          break;
        }
        value.push_back(line[i++]);
      }
      // What stands between the closing quote and the next comma is dropped.
      const size_t comma = line.find(',', i);
      pos = comma == std::string::npos ? n : comma + 1;
    } else {
      const size_t comma = line.find(',', pos);
      const size_t end = comma == std::string::npos ? n : comma;
      value = line.substr(pos, end - pos);
      pos = comma == std::string::npos ? n : comma + 1;
    }
    if (count < row.cells.size()) row.cells[count] = std::move(value);
    else row.cells.push_back(std::move(value));
    ++count;
  }
  row.cells.resize(count);
  return !row.cells.empty();
}

}  // namespace scene
