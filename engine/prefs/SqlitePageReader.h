#pragma once
// Reads the settings rows of a damaged SQLite settings file straight from its pages, so
// that damage costs only the rows it touched. It looks at every page that holds rows of
// a WITHOUT ROWID table (the settings table is the file's only one), skips the pages on
// the free list (old rows live there), follows overflow chains, and takes a row only
// when its record parses exactly as (key text, kind integer, value). What it could not
// read is described in `damage`, one line per page, cell or setting.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sqlitepages {

struct RawRow {
  enum class Type { Integer, Real, Text, Blob };
  std::string key;
  int64_t kind = 0;
  Type type = Type::Integer;
  int64_t integer = 0;
  double real = 0;
  std::string bytes;  // Text and Blob
};

struct Salvage {
  std::vector<RawRow> rows;  // in page order; a key seen twice is kept once
  std::vector<std::string> damage;
};

Salvage ReadRows(const std::string& file);

}  // namespace engine::sqlitepages
