#pragma once
// Writes result rows into one sheet of the result spreadsheet. Create sets the sheet up
// (checks for it, finds its last used row or makes it, writes the header); rows handed
// over meanwhile wait for the set-up and then land below what the sheet held already.
// Writes go out as soon as they are started, not queued behind one another, and outlive
// the logger: dropping it stops nothing already started. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "src/devtools/solver/IBaseSheetData.h"

namespace devtools {

class GoogleSheetManager;

class SolverResultLogger {
 public:
  using Data = std::shared_ptr<const IBaseSheetData>;

  explicit SolverResultLogger(const std::string& sheetId);
  ~SolverResultLogger();
  SolverResultLogger(const SolverResultLogger&) = delete;
  SolverResultLogger& operator=(const SolverResultLogger&) = delete;

  // How many set-ups and writes of any logger have not ended yet: a command-line run
  // waits for them before it quits, or its sheet misses its last rows.
  static int InFlight();

  // Sets the sheet up and writes `header` (may be null: no header row) at row 1.
  engine::Task<void> Create(std::string sheetName, Data header);
  // One result's row at `row` (plus the rows the sheet held before), column `col`.
  engine::Task<void> SetRow(int32_t row, int32_t col, Data result);
  // Several results' rows as one block, as wide as the first result's row.
  engine::Task<void> SetRange(int32_t row, int32_t col, std::vector<Data> results);

  const std::string& SheetName() const;
  void SheetName(std::string name);
  bool IsValidSheet() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace devtools
