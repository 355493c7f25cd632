#pragma once
// Reads and writes cells and sheets of one spreadsheet through its script web app: every
// operation is one URL-form POST ("order" names it, "sheetId" the spreadsheet, then the
// sheet, the cells and the values) answered by one JSON GoogleData. Rows and columns
// count from 1. Operations are independent: no queue, no retry, no cache, and answers
// may come in any order. A transport failure, an HTTP error status or a request past
// the time-out fails the operation with SvcModule::Network::WebRequestException.
//
// Settings ("svcmodule.configuration"):
//   SheetsWebAppUrl                 the web app's address, ".../macros/s/<72-character id>/exec"
//   SheetsRequestTimeoutSeconds     the time-out of each request, 30 by default
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/web/Uri.h"
#include "src/devtools/solver/GoogleData.h"

namespace devtools {

class GoogleSheetManager {
 public:
  // A cell's text; none stands for an empty (null) cell of the web app.
  using Cell = std::optional<std::string>;
  using Cells = std::vector<Cell>;
  using Grid = std::vector<Cells>;  // rows of the range, each of one length
  using Form = engine::web::QueryPairs;

  static constexpr const char* WebAppUrlKey = "SheetsWebAppUrl";
  static constexpr const char* TimeoutKey = "SheetsRequestTimeoutSeconds";
  static constexpr float DefaultTimeoutSeconds = 30;

  // When on, each answer's body is written to the console too.
  static inline bool logResponse = false;

  explicit GoogleSheetManager(std::string sheetId);

  const std::string& sheetId() const { return sheetId_; }

  engine::Task<std::optional<Grid>> GetRange(std::string sheetName, int32_t row, int32_t col, int32_t width,
                                             int32_t height);
  engine::Task<std::optional<Cells>> GetRow(std::string sheetName, int32_t row, int32_t col, int32_t width);
  engine::Task<std::optional<Cells>> GetColumn(std::string sheetName, int32_t row, int32_t col, int32_t height);
  engine::Task<std::optional<GoogleData>> SetRange(std::string sheetName, int32_t row, int32_t col, const Grid& values);
  engine::Task<std::optional<GoogleData>> SetRow(std::string sheetName, int32_t row, int32_t col, const Cells& values);
  engine::Task<std::optional<GoogleData>> SetColumn(std::string sheetName, int32_t row, int32_t col,
                                                    const Cells& values);
  engine::Task<std::optional<GoogleData>> SetColor(std::string sheetName, int32_t row, int32_t col, int32_t width,
                                                   int32_t height, std::string color);
  engine::Task<std::optional<GoogleData>> SetValue(std::string sheetName, int32_t row, int32_t col, std::string value);
  engine::Task<std::optional<GoogleData>> GetValue(std::string sheetName, int32_t row, int32_t col);
  engine::Task<std::optional<GoogleData>> CreateSheet(std::string sheetName);
  // Fail unless the answer's value reads as true or false.
  engine::Task<bool> HasSheet(std::string sheetName);
  // Fail unless the answer's value reads as a whole number.
  engine::Task<int32_t> GetLastRow(std::string sheetName);
  engine::Task<int32_t> GetFirstEmptyRow(std::string sheetName);
  engine::Task<std::optional<Grid>> GetDataRange(std::string sheetName);
  engine::Task<std::optional<GoogleData>> CreateSheetIfNotExist(std::string sheetName);
  engine::Task<std::optional<GoogleData>> DeleteSheetIfExist(std::string sheetName);
  engine::Task<std::optional<Cells>> GetSheetNames();

  // Sends one whole form and reads the answer; none for a body that is not a GoogleData
  // (logged).
  static engine::Task<std::optional<GoogleData>> Post(Form form);

  // The settings as read now.
  static std::string WebAppUrl();
  static double TimeoutSeconds();

 private:
  Form Begin(const char* order, const std::string* sheetName = nullptr) const;

  std::string sheetId_;
};

}  // namespace devtools
