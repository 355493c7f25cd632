/*
 * Keeps the on/off state of a recording, its current writer and the next free row. Sheet set-up
 * and row writes run as tasks, so the state they share is updated before each one waits.
 */
#include "src/devtools/solver/PlayRecordManager.h"

#include <stdexcept>
#include <utility>

namespace devtools {

void PlayRecordManager::StartRecord(const std::string& sheetName) {
  isActive_ = true;
  recordRow = 2;
  CreateLogger(sheetName, sheetHeader_).Forget();
}

void PlayRecordManager::StopRecord() {
  solverResultLogger.reset();
  isActive_ = false;
}

engine::Task<void> PlayRecordManager::CreateLogger(std::string sheetName, std::shared_ptr<const IBaseSheetData> header) {
  if (!playRecordHandler) throw std::logic_error("PlayRecordManager: no IPlayRecordHandler is set; results are dropped");
  auto logger = std::make_shared<SolverResultLogger>(playRecordHandler->GetGoogleSheetId());
  // Stored before the wait, so results that arrive while the sheet is still being set up already
  // find a writer.
  solverResultLogger = logger;
  co_await logger->Create(std::move(sheetName), std::move(header));
}

engine::Task<void> PlayRecordManager::SendLog(std::shared_ptr<const IBaseSheetData> result) {
  if (!isActive_ || !solverResultLogger) co_return;
  // The row is taken before the write starts. Two results sent in quick succession therefore get
  // different rows, such as 2 and 3, whichever answer comes first.
  const int32_t row = recordRow++;
  // The writer is held for this write: a Stop meanwhile drops it for later results only.
  std::shared_ptr<SolverResultLogger> logger = solverResultLogger;
  co_await logger->SetRow(row, 1, std::move(result));
}

}  // namespace devtools
