#pragma once
// Records plays made by hand into one sheet of the game's record spreadsheet: Start sets
// the named sheet up (with the header row the game gave), each result then takes the
// next row from row 2 on, and Stop drops the writer (writes already started go on).
// One for the program, made on first use. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "src/devtools/solver/IBaseSheetData.h"
#include "src/devtools/solver/IPlayRecordHandler.h"
#include "src/devtools/solver/SolverResultLogger.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace devtools {

class PlayRecordManager : public foundation::Singleton<PlayRecordManager> {
 public:
  void SetPlayRecordHandler(std::shared_ptr<IPlayRecordHandler> handler) { playRecordHandler = std::move(handler); }

  const std::shared_ptr<const IBaseSheetData>& SheetHeader() const { return sheetHeader_; }
  void SheetHeader(std::shared_ptr<const IBaseSheetData> header) { sheetHeader_ = std::move(header); }
  bool IsActive() const { return isActive_; }
  void IsActive(bool active) { isActive_ = active; }

  void StartRecord(const std::string& sheetName);
  void StopRecord();
  // Nothing while not recording or without a writer.
  engine::Task<void> SendLog(std::shared_ptr<const IBaseSheetData> result);
  // Fails without a handler (no writer is made).
  engine::Task<void> CreateLogger(std::string sheetName, std::shared_ptr<const IBaseSheetData> header);

  // The row the next result takes.
  int32_t RecordRow() const { return recordRow; }
  bool HasLogger() const { return static_cast<bool>(solverResultLogger); }

 private:
  std::shared_ptr<IPlayRecordHandler> playRecordHandler;
  std::shared_ptr<SolverResultLogger> solverResultLogger;
  int32_t recordRow = 2;
  bool isActive_ = false;
  std::shared_ptr<const IBaseSheetData> sheetHeader_;
};

}  // namespace devtools
