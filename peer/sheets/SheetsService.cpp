// The web app's orders: Run answers every request, Carry picks the order's step (the
// sheet orders, the whole-sheet reads, one cell, a block, a grid written), and the rest
// reads and writes the cells in SQLite.
#include "peer/sheets/SheetsService.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <stdexcept>
#include <utility>

#include "engine/web/Uri.h"
#include "peer/core/Call.h"
#include "peer/core/Database.h"
#include "peer/core/Routes.h"

namespace peer {
namespace {

using nlohmann::json;
using Form = std::vector<std::pair<std::string, std::string>>;

// A request the web app turns down: answered with result "error" and this reason.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

const std::string* Field(const Form& form, const std::string& name) {
  for (const auto& [k, v] : form)
    if (k == name) return &v;
  return nullptr;
}

const std::string& Need(const Form& form, const std::string& name) {
  const std::string* v = Field(form, name);
  if (!v) throw Refusal("missing field " + name);
  return *v;
}

int32_t Number(const Form& form, const std::string& name, int32_t low, int32_t high) {
  const std::string& text = Need(form, name);
  int32_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high)
    throw Refusal("field " + name + " must be a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high));
  return n;
}

json ParseValue(const Form& form) {
  json v = json::parse(Need(form, "value"), nullptr, false);
  if (v.is_discarded()) throw Refusal("value is not JSON");
  return v;
}

void CheckCells(const json& cells) {
  if (!cells.is_array()) throw Refusal("value must be an array");
  for (const json& c : cells)
    if (!c.is_string() && !c.is_null()) throw Refusal("cells must be texts or null");
}

// The answer's fields before the order runs: what was asked, and success.
json Echo(const Form& form) {
  const std::string* order = Field(form, "order");
  const std::string* spreadsheet = Field(form, "sheetId");
  const std::string* sheetName = Field(form, "sheetName");
  return {{"sheetId", spreadsheet ? *spreadsheet : ""},
          {"sheetName", sheetName ? *sheetName : ""},
          {"col", 0},
          {"row", 0},
          {"width", 0},
          {"height", 0},
          {"order", order ? *order : ""},
          {"result", "success"},
          {"msg", ""},
          {"value", ""}};
}

// A width or height from `start`, so the block stays within `limit`.
int32_t Extent(const Form& form, const char* key, int32_t start, int32_t limit) {
  return Number(form, key, 1, limit - start + 1);
}

void CheckArea(int64_t width, int64_t height) {
  if (width * height > SheetsService::kMaxCells) throw Refusal("the range is too large");
}

// A block read as the order asks for it: the rows, the first row, or the first column.
std::string Shaped(const std::string& o, const json& block) {
  if (o == "getRange") return block.dump();
  if (o == "getRow") return block[0].dump();
  json column = json::array();
  for (const json& line : block) column.push_back(line[0]);
  return column.dump();
}

// The cells a write order carries, as rows: a row is one row, a column one cell a row.
json GridOf(const Form& form, const std::string& o) {
  json value = ParseValue(form);
  json grid = json::array();
  if (o == "setRange") {
    if (!value.is_array()) throw Refusal("value must be an array of rows");
    for (const json& line : value) {
      CheckCells(line);
      if (line.size() != value[0].size()) throw Refusal("rows must be of one length");
    }
    grid = value;
  } else {
    CheckCells(value);
    if (o == "setRow") grid.push_back(value);
    else
      for (const json& c : value) grid.push_back(json::array({c}));
  }
  return grid;
}

}  // namespace

struct SheetsService::Reply {
  json body = json::object();
};

SheetsService::SheetsService(std::string deploymentId) : Service("sheets"), deploymentId_(std::move(deploymentId)) {}

std::string SheetsService::ExecPath() const { return "/macros/s/" + deploymentId_ + "/exec"; }

void SheetsService::CreateTables(Database& db) {
  db.Exec(
      "CREATE TABLE IF NOT EXISTS sheets_sheets (id INTEGER PRIMARY KEY AUTOINCREMENT, spreadsheet TEXT NOT NULL,"
      " name TEXT NOT NULL, UNIQUE (spreadsheet, name));"
      "CREATE TABLE IF NOT EXISTS sheets_cells (sheet INTEGER NOT NULL, row INTEGER NOT NULL, col INTEGER NOT NULL,"
      " value TEXT, color TEXT, PRIMARY KEY (sheet, row, col));");
}

void SheetsService::AddRoutes(Routes& routes) {
  routes.Post(R"(/macros/s/([A-Za-z0-9_-]{72})/exec)", [this](Call& call) { Handle(call); });
}

void SheetsService::AnswerNext(int count, std::string body) {
  std::lock_guard l(m_);
  answerNext_ = count;
  answerBody_ = std::move(body);
}

void SheetsService::Handle(Call& call) {
  if (call.raw.matches[1].str() != deploymentId_) {
    call.Text(404, "Sorry, unable to open the file at this time.");
    return;
  }
  const Form form = engine::web::ParseQuery(call.request.body);
  Reply reply;
  std::optional<std::string> scripted;
  {
    std::lock_guard l(m_);
    Run(form, reply);
    if (answerNext_ > 0) {
      --answerNext_;
      scripted = answerBody_;
    }
  }
  if (scripted) call.Text(200, *scripted, "application/json");
  else call.Json(200, reply.body);
}

// A refused order keeps in its answer what the steps before the refusal filled in (the
// cell, a block's size); its value is emptied.
void SheetsService::Run(const Form& form, Reply& reply) {
  json& b = reply.body;
  b = Echo(form);
  try {
    Carry(form, b);
  } catch (const Refusal& e) {
    b["result"] = "error";
    b["msg"] = e.what();
    b["value"] = "";
  }
}

// The order's name picks its step; the fields it needs are read as it gets to them, so a
// request missing several is refused for the first.
void SheetsService::Carry(const Form& form, json& b) {
  const std::string* order = Field(form, "order");
  if (!order) throw Refusal("missing field order");
  const std::string& id = Need(form, "sheetId");
  const std::string& o = *order;
  if (o == "getSheetNames") {
    b["value"] = json(SheetNamesLocked(id)).dump();
    return;
  }
  const std::string& name = Need(form, "sheetName");
  const int64_t sheet = SheetKey(id, name);
  if (o == "hasSheet" || o == "createSheet" || o == "createSheetIfNotExist" || o == "deleteSheetIfExist") {
    SheetOrder(o, id, name, sheet, b);
    return;
  }
  if (!sheet) throw Refusal("no sheet of that name");
  if (o == "getLastRow" || o == "getDataRange") {
    WholeSheetOrder(o, sheet, b);
    return;
  }
  const Corner at{sheet, Number(form, "row", 1, kMaxRow), Number(form, "col", 1, kMaxCol)};
  b["row"] = at.row;
  b["col"] = at.col;
  if (o == "getValue" || o == "setValue") {
    CellOrder(form, o, at, b);
  } else if (o == "getRange" || o == "getRow" || o == "getCol" || o == "setColor") {
    BlockOrder(form, o, at, b);
  } else if (o == "setRow" || o == "setCol" || o == "setRange") {
    GridOrder(form, o, at, b);
  } else {
    throw Refusal("unknown order");
  }
}

void SheetsService::SheetOrder(const std::string& o, const std::string& id, const std::string& name, int64_t sheet,
                               json& b) {
  if (o == "hasSheet") {
    b["value"] = sheet ? "true" : "false";
  } else if (o == "deleteSheetIfExist") {
    if (sheet) {
      database().Exec("DELETE FROM sheets_cells WHERE sheet = ?", {sheet});
      database().Exec("DELETE FROM sheets_sheets WHERE id = ?", {sheet});
    }
  } else {
    if (sheet && o == "createSheet") throw Refusal("a sheet of that name exists already");
    if (!sheet) AddSheetLocked(id, name);
  }
}

void SheetsService::WholeSheetOrder(const std::string& o, int64_t sheet, json& b) {
  if (o == "getLastRow") {
    b["value"] = std::to_string(LastRowLocked(sheet));
    return;
  }
  const int32_t height = std::max(1, LastRowLocked(sheet)), width = std::max(1, LastColLocked(sheet));
  CheckArea(width, height);
  b["row"] = 1;
  b["col"] = 1;
  b["width"] = width;
  b["height"] = height;
  b["value"] = ReadBlock(sheet, 1, 1, width, height).dump();
}

void SheetsService::CellOrder(const Form& form, const std::string& o, const Corner& at, json& b) {
  if (o == "setValue") WriteCell(at.sheet, at.row, at.col, json(Need(form, "value")));
  b["width"] = 1;
  b["height"] = 1;
  b["value"] = ReadBlock(at.sheet, at.row, at.col, 1, 1)[0][0];
}

// A row or column is a block one cell thick.
void SheetsService::BlockOrder(const Form& form, const std::string& o, const Corner& at, json& b) {
  const int32_t width = o == "getCol" ? 1 : Extent(form, "width", at.col, kMaxCol);
  const int32_t height = o == "getRow" ? 1 : Extent(form, "height", at.row, kMaxRow);
  CheckArea(width, height);
  b["width"] = width;
  b["height"] = height;
  if (o == "setColor") Paint(at, width, height, Need(form, "value"));
  else b["value"] = Shaped(o, ReadBlock(at.sheet, at.row, at.col, width, height));
}

void SheetsService::Paint(const Corner& at, int32_t width, int32_t height, const std::string& color) {
  for (int32_t r = 0; r < height; ++r)
    for (int32_t c = 0; c < width; ++c)
      database().Exec(
          "INSERT INTO sheets_cells (sheet, row, col, value, color) VALUES (?, ?, ?, NULL, ?)"
          " ON CONFLICT (sheet, row, col) DO UPDATE SET color = excluded.color",
          {at.sheet, static_cast<int64_t>(at.row + r), static_cast<int64_t>(at.col + c), color});
}

void SheetsService::GridOrder(const Form& form, const std::string& o, const Corner& at, json& b) {
  const json grid = GridOf(form, o);
  const int64_t height = static_cast<int64_t>(grid.size());
  const int64_t width = grid.empty() ? 0 : static_cast<int64_t>(grid[0].size());
  if (at.row + height - 1 > kMaxRow || at.col + width - 1 > kMaxCol) throw Refusal("the range runs past the sheet");
  CheckArea(width, height);
  for (int64_t r = 0; r < height; ++r)
    for (int64_t c = 0; c < width; ++c)
      WriteCell(at.sheet, static_cast<int32_t>(at.row + r), static_cast<int32_t>(at.col + c), grid[r][c]);
  b["width"] = width;
  b["height"] = height;
}

int64_t SheetsService::SheetKey(const std::string& spreadsheet, const std::string& sheet) {
  auto rows = database().Query("SELECT id FROM sheets_sheets WHERE spreadsheet = ? AND name = ?", {spreadsheet, sheet});
  return rows.empty() ? 0 : Database::Int(rows[0][0]);
}

int64_t SheetsService::AddSheetLocked(const std::string& spreadsheet, const std::string& sheet) {
  database().Exec("INSERT OR IGNORE INTO sheets_sheets (spreadsheet, name) VALUES (?, ?)", {spreadsheet, sheet});
  return SheetKey(spreadsheet, sheet);
}

int32_t SheetsService::LastRowLocked(int64_t sheet) {
  auto rows = database().Query("SELECT max(row) FROM sheets_cells WHERE sheet = ? AND value IS NOT NULL AND value != ''",
                               {sheet});
  return rows.empty() || Database::IsNull(rows[0][0]) ? 0 : static_cast<int32_t>(Database::Int(rows[0][0]));
}

int32_t SheetsService::LastColLocked(int64_t sheet) {
  auto rows = database().Query("SELECT max(col) FROM sheets_cells WHERE sheet = ? AND value IS NOT NULL AND value != ''",
                               {sheet});
  return rows.empty() || Database::IsNull(rows[0][0]) ? 0 : static_cast<int32_t>(Database::Int(rows[0][0]));
}

json SheetsService::ReadBlock(int64_t sheet, int32_t row, int32_t col, int32_t width, int32_t height) {
  json block = json::array();
  for (int32_t r = 0; r < height; ++r) block.push_back(json::array());
  for (auto& line : block)
    for (int32_t c = 0; c < width; ++c) line.push_back("");
  auto rows = database().Query(
      "SELECT row, col, value FROM sheets_cells WHERE sheet = ? AND row BETWEEN ? AND ? AND col BETWEEN ? AND ?"
      " AND value IS NOT NULL",
      {sheet, static_cast<int64_t>(row), static_cast<int64_t>(row + height - 1), static_cast<int64_t>(col),
       static_cast<int64_t>(col + width - 1)});
  for (const auto& cell : rows)
    block[Database::Int(cell[0]) - row][Database::Int(cell[1]) - col] = Database::Text(cell[2]);
  return block;
}

void SheetsService::WriteCell(int64_t sheet, int32_t row, int32_t col, const json& value) {
  Database::Value v = nullptr;
  if (value.is_string()) v = value.get<std::string>();
  database().Exec(
      "INSERT INTO sheets_cells (sheet, row, col, value) VALUES (?, ?, ?, ?)"
      " ON CONFLICT (sheet, row, col) DO UPDATE SET value = excluded.value",
      {sheet, static_cast<int64_t>(row), static_cast<int64_t>(col), v});
}

std::vector<std::string> SheetsService::SheetNames(const std::string& spreadsheet) {
  std::lock_guard l(m_);
  return SheetNamesLocked(spreadsheet);
}

std::vector<std::string> SheetsService::SheetNamesLocked(const std::string& spreadsheet) {
  std::vector<std::string> out;
  for (const auto& row :
       database().Query("SELECT name FROM sheets_sheets WHERE spreadsheet = ? ORDER BY id", {spreadsheet}))
    out.push_back(Database::Text(row[0]));
  return out;
}

bool SheetsService::HasSheet(const std::string& spreadsheet, const std::string& sheet) {
  std::lock_guard l(m_);
  return SheetKey(spreadsheet, sheet) != 0;
}

void SheetsService::AddSheet(const std::string& spreadsheet, const std::string& sheet) {
  std::lock_guard l(m_);
  AddSheetLocked(spreadsheet, sheet);
}

std::optional<std::string> SheetsService::Cell(const std::string& spreadsheet, const std::string& sheet, int32_t row,
                                               int32_t col) {
  return CellColumn(spreadsheet, sheet, row, col, "value");
}

std::optional<std::string> SheetsService::Color(const std::string& spreadsheet, const std::string& sheet, int32_t row,
                                                int32_t col) {
  return CellColumn(spreadsheet, sheet, row, col, "color");
}

std::optional<std::string> SheetsService::CellColumn(const std::string& spreadsheet, const std::string& sheet,
                                                     int32_t row, int32_t col, const char* column) {
  std::lock_guard l(m_);
  const int64_t key = SheetKey(spreadsheet, sheet);
  auto rows = database().Query("SELECT " + std::string(column) + " FROM sheets_cells WHERE sheet = ? AND row = ? AND col = ?",
                               {key, static_cast<int64_t>(row), static_cast<int64_t>(col)});
  if (rows.empty() || Database::IsNull(rows[0][0])) return std::nullopt;
  return Database::Text(rows[0][0]);
}

void SheetsService::SetCell(const std::string& spreadsheet, const std::string& sheet, int32_t row, int32_t col,
                            const std::string& value) {
  std::lock_guard l(m_);
  WriteCell(AddSheetLocked(spreadsheet, sheet), row, col, json(value));
}

int32_t SheetsService::LastRow(const std::string& spreadsheet, const std::string& sheet) {
  std::lock_guard l(m_);
  const int64_t key = SheetKey(spreadsheet, sheet);
  return key ? LastRowLocked(key) : 0;
}

void SheetsService::Seed(const nlohmann::json& part) {
  if (part.contains("deploymentId")) {
    std::string id = part["deploymentId"].get<std::string>();
    if (!std::regex_match(id, std::regex("[A-Za-z0-9_-]{72}")))
      throw std::runtime_error("sheets: deploymentId must be 72 letters, digits, _ or -");
    deploymentId_ = std::move(id);
  }
  if (!part.contains("spreadsheets")) return;
  for (const auto& [id, sheets] : part["spreadsheets"].items())
    for (const auto& [name, rows] : sheets.items()) {
      AddSheet(id, name);
      int32_t r = 1;
      for (const auto& line : rows) {
        int32_t c = 1;
        for (const auto& cell : line) {
          if (cell.is_string()) SetCell(id, name, r, c, cell.get<std::string>());
          ++c;
        }
        ++r;
      }
    }
}

}  // namespace peer
