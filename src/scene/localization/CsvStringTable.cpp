#include "src/scene/localization/CsvStringTable.h"

#include <sstream>
#include <vector>

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "src/scene/localization/CsvFileReader.h"

namespace scene {

bool CsvStringTable::Load(const std::string& resName, const std::string& language,
                          std::map<std::string, std::string>& table) {
  auto text = engine::Resources::TryLoadText(std::string(Folder) + "/" + resName);
  if (!text) {
    engine::Console::LogWarning("stringTable [" + resName + "] not found");
    return false;
  }
  Read(*text, language, table);
  return true;
}

void CsvStringTable::Read(const std::string& text, const std::string& language,
                          std::map<std::string, std::string>& table) {
  // Spreadsheet exports often begin with a byte-order mark; it is not part of the data.
  std::istringstream in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
  CsvFileReader reader(in);
  CsvRow row;
  reader.ReadRow(row);
  const std::vector<std::string> header = row.cells;
  while (reader.ReadRow(row))
    if (!row.cells.empty() && row.cells[0] == language) break;

  for (size_t i = 1; i < row.cells.size(); ++i) {
    if (i >= header.size()) {
      engine::Console::LogError("stringTable: the row '" + row.cells[0] + "' has " +
                                std::to_string(row.cells.size() - header.size()) + " cells past the last key");
      break;
    }
    if (!table.emplace(header[i], row.cells[i]).second)
      engine::Console::LogError("stringTable: key '" + header[i] + "' appears twice; the first text stays");
  }
  if (row.cells.size() < header.size())
    engine::Console::LogError("Miss match Locale String Table : " + header[row.cells.size()]);
}

}  // namespace scene
