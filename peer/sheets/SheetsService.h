#pragma once
// The spreadsheet script web app: URL-form POSTs to "/macros/s/<deployment id>/exec",
// the field "order" naming the operation and "sheetId" the spreadsheet, answered with
// one JSON object {sheetId, sheetName, col, row, width, height, order, result, msg,
// value}. Orders: getRange, getRow, getCol, setRange, setRow, setCol, setColor, setValue,
// getValue, createSheet, hasSheet, getLastRow, getDataRange, createSheetIfNotExist,
// deleteSheetIfExist, getSheetNames. Reading orders answer their cells as JSON text in
// "value" (a row or column an array of strings, a range an array of rows; an empty
// cell is ""); writes take the same forms, null clearing a cell. Every answer is
// HTTP 200; "result" is "success" or "error" with the reason in "msg" (an unknown
// deployment id is 404). A spreadsheet id needs no set-up: any id holds its own sheets.
// Cells and sheets are kept in SQLite. Any thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer/core/Service.h"

namespace peer {

class Call;

class SheetsService : public Service {
 public:
  // 72 letters, digits, "_" or "-", like a script deployment's id.
  static constexpr const char* kDefaultDeploymentId =
      "AKfycbx0ninefold0loopback0sheets0web0app0deployment0id0for0tests00000000";
  // Bounds on one request, so no request can make the peer loop over the whole sheet space.
  static constexpr int32_t kMaxRow = 100000;
  static constexpr int32_t kMaxCol = 1000;
  static constexpr int64_t kMaxCells = 100000;

  explicit SheetsService(std::string deploymentId = kDefaultDeploymentId);

  const std::string& deploymentId() const { return deploymentId_; }
  // The path the client posts to.
  std::string ExecPath() const;

  // Views and seeding for tests.
  std::vector<std::string> SheetNames(const std::string& spreadsheet);
  bool HasSheet(const std::string& spreadsheet, const std::string& sheet);
  void AddSheet(const std::string& spreadsheet, const std::string& sheet);
  std::optional<std::string> Cell(const std::string& spreadsheet, const std::string& sheet, int32_t row, int32_t col);
  std::optional<std::string> Color(const std::string& spreadsheet, const std::string& sheet, int32_t row, int32_t col);
  void SetCell(const std::string& spreadsheet, const std::string& sheet, int32_t row, int32_t col,
               const std::string& value);
  // The last row holding a cell; 0 for an empty or missing sheet.
  int32_t LastRow(const std::string& spreadsheet, const std::string& sheet);
  // The next `count` answers carry `body` as it stands (status 200), whatever was asked;
  // the request is still carried out.
  void AnswerNext(int count, std::string body);

  void CreateTables(Database& db) override;
  void AddRoutes(Routes& routes) override;
  // {"deploymentId": "...", "spreadsheets": {"<id>": {"<sheet>": [["a", "b"], ["c"]]}}}
  void Seed(const nlohmann::json& part) override;

 private:
  using Form = std::vector<std::pair<std::string, std::string>>;
  struct Reply;
  // The sheet an order works on and the top left cell it works from.
  struct Corner {
    int64_t sheet;
    int32_t row;
    int32_t col;
  };
  void Handle(Call& call);
  void Run(const Form& form, Reply& reply);
  // The steps of one order, run under m_; each throws its refusal. `b` is the answer.
  void Carry(const Form& form, nlohmann::json& b);
  void SheetOrder(const std::string& o, const std::string& id, const std::string& name, int64_t sheet,
                  nlohmann::json& b);
  void WholeSheetOrder(const std::string& o, int64_t sheet, nlohmann::json& b);
  void CellOrder(const Form& form, const std::string& o, const Corner& at, nlohmann::json& b);
  void BlockOrder(const Form& form, const std::string& o, const Corner& at, nlohmann::json& b);
  void GridOrder(const Form& form, const std::string& o, const Corner& at, nlohmann::json& b);
  void Paint(const Corner& at, int32_t width, int32_t height, const std::string& color);
  std::vector<std::string> SheetNamesLocked(const std::string& spreadsheet);
  int64_t SheetKey(const std::string& spreadsheet, const std::string& sheet);
  int64_t AddSheetLocked(const std::string& spreadsheet, const std::string& sheet);
  int32_t LastRowLocked(int64_t sheet);
  int32_t LastColLocked(int64_t sheet);
  nlohmann::json ReadBlock(int64_t sheet, int32_t row, int32_t col, int32_t width, int32_t height);
  void WriteCell(int64_t sheet, int32_t row, int32_t col, const nlohmann::json& value);
  // `column` is one of the table's own column names, never outside input.
  std::optional<std::string> CellColumn(const std::string& spreadsheet, const std::string& sheet, int32_t row,
                                        int32_t col, const char* column);

  std::string deploymentId_;
  std::mutex m_;  // one request's statements run as one
  int answerNext_ = 0;
  std::string answerBody_;
};

}  // namespace peer
