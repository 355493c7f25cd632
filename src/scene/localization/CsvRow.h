#pragma once
#include <string>
#include <vector>

namespace scene {

// The cells of one CSV line, with the line last read into it or written from it.
struct CsvRow {
  std::vector<std::string> cells;
  std::string LineText;
};

}  // namespace scene
