#pragma once
// One row of a result sheet: the cells it writes and the few facts a log line needs.
#include <cstdint>
#include <string>
#include <vector>

namespace devtools {

class IBaseSheetData {
 public:
  virtual ~IBaseSheetData() = default;
  // The row's cells from the first column on. Read at the moment the row is written.
  virtual std::vector<std::string> GetValue() const = 0;
  virtual int32_t LevelIndex() const = 0;
  virtual std::string EndResult() const = 0;
  virtual int32_t InitialMoveCount() const = 0;
  virtual int32_t UsedMoveCount() const = 0;
  // The score and stars a won play ended with (0 for any other end or row).
  virtual int32_t Score() const { return 0; }
  virtual int32_t Stars() const { return 0; }
  // Which play of its level this row is, from 1 (0 for rows that are not a play).
  virtual int32_t TryNumber() const { return 0; }
};

}  // namespace devtools
