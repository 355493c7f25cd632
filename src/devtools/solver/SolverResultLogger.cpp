/*
 * Runs each set-up or write as a coroutine that keeps its own shared hold on State. Create stores
 * the sheet's name and row offset there; SetRow and SetRange wait while its busy flag is up, give
 * up if the set-up failed, then add the offset to the caller's row and hand the cells to the sheet
 * manager. The flags and the write counter are plain variables without locks, which relies on use
 * from a single thread.
 */
#include "src/devtools/solver/SolverResultLogger.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Console.h"
#include "src/devtools/solver/GoogleSheetManager.h"

namespace devtools {
namespace {

using engine::Console;

GoogleSheetManager::Cells ToCells(const std::vector<std::string>& values) {
  return GoogleSheetManager::Cells(values.begin(), values.end());
}

// One count shared by all loggers, so InFlight still covers writes whose logger is already gone.
int& Writes() {
  static int writes = 0;
  return writes;
}

// Counts one set-up or write from its start to its end, however it ends.
struct Counted {
  Counted() { ++Writes(); }
  ~Counted() { --Writes(); }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

}  // namespace

// Shared with every write started, so that a write outlives the logger that began it.
struct SolverResultLogger::State {
  explicit State(const std::string& sheetId) : sheetManager(sheetId) {}
  GoogleSheetManager sheetManager;
  std::string sheetName;
  // Added to row numbers, despite its name; columns are passed on unchanged.
  int32_t columnOffset = 0;
  bool busy = false;
  // The set-up failed: where the sheet's rows end is unknown, so rows go nowhere rather
  // than over rows already written.
  bool failed = false;
};

namespace {

// Holds a write back while the set-up runs; false when the write must not go out.
engine::Task<bool> WaitForSetUp(std::shared_ptr<SolverResultLogger::State> s, int32_t row) {
  while (s->busy) co_await engine::Yield();
  if (s->failed) {
    Console::LogError("SolverResultLogger: the set-up of sheet \"" + s->sheetName + "\" failed; row " +
                      std::to_string(row) + " is dropped");
    co_return false;
  }
  co_return true;
}

}  // namespace

SolverResultLogger::SolverResultLogger(const std::string& sheetId) : state_(std::make_shared<State>(sheetId)) {}
SolverResultLogger::~SolverResultLogger() = default;

int SolverResultLogger::InFlight() { return Writes(); }

engine::Task<void> SolverResultLogger::Create(std::string sheetName, Data header) {
  const Counted counted;
  std::shared_ptr<State> s = state_;
  s->sheetName = sheetName;
  // Raised before the first co_await, so a write started while Create is suspended sees it and
  // waits.
  s->busy = true;
  s->failed = false;
  try {
    const bool exists = co_await s->sheetManager.HasSheet(sheetName);
    if (exists) {
      const int32_t lastRow = co_await s->sheetManager.GetLastRow(sheetName);
      // Callers count the header as row 1, hence the minus one: with 11 rows present the offset is
      // 10 and row 2 lands on row 12. A last row of 0 gives 0, not -1.
      s->columnOffset = std::max(0, lastRow - 1);
    } else {
      co_await s->sheetManager.CreateSheet(sheetName);
      s->columnOffset = 0;
    }
  } catch (const std::exception& e) {
    s->busy = false;
    s->failed = true;
    Console::LogError("SolverResultLogger: the set-up of sheet \"" + sheetName + "\" failed (" + e.what() +
                      "); the rows of this run are dropped");
    co_return;
  }
  s->busy = false;
  // Goes to row 1 without the offset, on an existing sheet too. It stands outside the try, so an
  // error here leaves Create as an exception and does not mark the set-up as failed.
  if (header) co_await s->sheetManager.SetRow(sheetName, 1, 1, ToCells(header->GetValue()));
}

engine::Task<void> SolverResultLogger::SetRow(int32_t row, int32_t col, Data result) {
  const Counted counted;
  std::shared_ptr<State> s = state_;
  if (s->sheetName.empty()) co_return;
  if (!result) {
    Console::LogError("SolverResultLogger: no result for row " + std::to_string(row));
    co_return;
  }
  if (!co_await WaitForSetUp(s, row)) co_return;
  co_await s->sheetManager.SetRow(s->sheetName, s->columnOffset + row, col, ToCells(result->GetValue()));
}

// Builds the whole block before writing, so a null or too short result throws with nothing sent.
// With a first result of 5 values, one of 7 is cut to 5 and one of 4 throws.
engine::Task<void> SolverResultLogger::SetRange(int32_t row, int32_t col, std::vector<Data> results) {
  const Counted counted;
  std::shared_ptr<State> s = state_;
  if (s->sheetName.empty() || results.empty()) co_return;
  if (!co_await WaitForSetUp(s, row)) co_return;
  GoogleSheetManager::Grid block;
  size_t width = 0;
  for (const Data& result : results) {
    if (!result) throw std::invalid_argument("SolverResultLogger: a block of rows holds no result");
    std::vector<std::string> values = result->GetValue();
    if (block.empty()) width = values.size();
    if (values.size() < width)
      throw std::invalid_argument("SolverResultLogger: a result has " + std::to_string(values.size()) +
                                  " values, fewer than the block's " + std::to_string(width));
    values.resize(width);
    block.push_back(ToCells(values));
  }
  co_await s->sheetManager.SetRange(s->sheetName, s->columnOffset + row, col, block);
}

const std::string& SolverResultLogger::SheetName() const { return state_->sheetName; }
// Changes the name alone: the offset stays as the last Create left it.
void SolverResultLogger::SheetName(std::string name) { state_->sheetName = std::move(name); }
bool SolverResultLogger::IsValidSheet() const { return !state_->sheetName.empty(); }

}  // namespace devtools
