/*
 * Talks to a spreadsheet through a web app that takes form posts. Each operation names its order
 * through Begin, adds its fields and sends the form with Post, which turns the answer into a
 * GoogleData. Grids and rows of cells travel as JSON text inside the form's or the answer's value
 * field; reading operations pass through Read, which parses that text. A failed request throws,
 * whereas an answer that cannot be read comes back from Post as an empty optional, and callers
 * that need a value turn this into an exception with Required.
 */
#include "src/devtools/solver/GoogleSheetManager.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/core/Console.h"
#include "engine/web/Request.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Json.h"
#include "src/network/web/WebRequestException.h"

namespace devtools {
namespace {

using engine::Console;
using foundation::Json;
using Cells = GoogleSheetManager::Cells;
using Grid = GoogleSheetManager::Grid;
using Configuration = SvcModule::ConfigurationSystem::Configuration;

// The reading operations' failure: an answer whose value is not the form asked for.
std::runtime_error BadValue(const std::string& what, const std::string& value) {
  // The value itself goes into the message, so the console or a catcher shows what the web app
  // sent.
  return std::runtime_error("spreadsheet answer: value is not " + what + ": " + value);
}

// An empty cell becomes null and stays distinct from an empty text: the cells "a", none and ""
// give ["a",null,""]. ReadCells turns null back into an empty cell.
Json CellsJson(const Cells& cells) {
  Json a = Json::array();
  for (const auto& c : cells) a.push_back(c ? Json(*c) : Json(nullptr));
  return a;
}

Cells ReadCells(const Json& a) {
  if (!a.is_array()) throw std::runtime_error("not an array");
  Cells out;
  out.reserve(a.size());
  for (const Json& c : a) {
    if (c.is_null()) out.emplace_back(std::nullopt);
    else if (c.is_string()) out.emplace_back(c.get<std::string>());
    else throw std::runtime_error("an item is not a text");
  }
  return out;
}

Cells ParseCells(const std::string& value) {
  try {
    return ReadCells(Json::parse(value));
  } catch (const std::exception& e) {
    // Parser errors and the form errors of ReadCells leave as one kind of exception, with the
    // cause in brackets.
    throw BadValue(std::string("an array of texts (") + e.what() + ")", value);
  }
}

// Reads an array of rows that must have equal length, so callers may index by column.
// [["a","b"],["c"]] is refused, and [] gives a grid without rows.
Grid ParseGrid(const std::string& value) {
  try {
    const Json a = Json::parse(value);
    if (!a.is_array()) throw std::runtime_error("not an array");
    Grid out;
    for (const Json& row : a) {
      out.push_back(ReadCells(row));
      // The first row is compared with itself and passes; later rows are measured against it.
      if (out.back().size() != out.front().size()) throw std::runtime_error("rows of different lengths");
    }
    return out;
  } catch (const std::exception& e) {
    throw BadValue(std::string("a grid of texts (") + e.what() + ")", value);
  }
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool ParseBool(const std::string& value) {
  // Spaces and capitals do not matter, so " TRUE " is true, but "1" and "yes" are refused.
  std::string t = Trim(value);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  throw BadValue("true or false", value);
}

int32_t ParseInt(const std::string& value) {
  std::string t = Trim(value);
  const char* begin = t.data();
  // std::from_chars takes no plus sign, so reading starts behind it.
  if (!t.empty() && t[0] == '+') ++begin;
  int32_t n = 0;
  auto [end, ec] = std::from_chars(begin, t.data() + t.size(), n);
  // The number must fill the trimmed text: "+7" gives 7, while "7.0", "" and "+" throw.
  if (ec != std::errc() || end != t.data() + t.size() || begin == end) throw BadValue("a whole number", value);
  return n;
}

// A missing answer of the operations that must read one.
const GoogleData& Required(const std::optional<GoogleData>& data, const char* order) {
  if (!data) throw std::runtime_error(std::string("spreadsheet answer to ") + order + " could not be read");
  return *data;
}

}  // namespace

GoogleSheetManager::GoogleSheetManager(std::string sheetId) : sheetId_(std::move(sheetId)) {}

std::string GoogleSheetManager::WebAppUrl() { return Configuration::Get<std::string>(WebAppUrlKey, ""); }

double GoogleSheetManager::TimeoutSeconds() {
  // The setting is read again for each request, so a changed timeout applies from the next one.
  const float seconds = Configuration::Get<float>(TimeoutKey, DefaultTimeoutSeconds);
  return seconds > 0 ? seconds : DefaultTimeoutSeconds;  // a stalled web app must never hold writes for ever
}

GoogleSheetManager::Form GoogleSheetManager::Begin(const char* order, const std::string* sheetName) const {
  // These two fields go with every order. The sheet name is added when a pointer is given, and its
  // text is copied into the form, so the pointer is not needed after the return.
  Form form{{"order", order}, {"sheetId", sheetId_}};
  if (sheetName) form.emplace_back("sheetName", *sheetName);
  return form;
}

// Sends one form and waits for the answer. The form is taken by value, so the coroutine owns it
// while it is suspended.
engine::Task<std::optional<GoogleData>> GoogleSheetManager::Post(Form form) {
  Console::Log("sending request...");
  engine::web::Request request = engine::web::Request::PostForm(WebAppUrl(), form);
  request.SetTimeout(TimeoutSeconds());
  co_await request.SendAsync();
  Console::Log(std::string("done: ") + (request.isDone() ? "True" : "False"));
  // A request that failed, by timeout for example, ends here with an exception, so the body is
  // read after a success alone.
  if (request.result() != engine::web::RequestResult::Success) throw SvcModule::Network::WebRequestException(request);
  // The text is copied into a local because the request is disposed of before the body is parsed.
  const std::string body = request.text();
  request.Dispose();
  if (logResponse) Console::Log("respond: " + body);
  std::optional<GoogleData> data;
  try {
    data = GoogleData::FromJson(body);
  } catch (const std::exception& e) {
    // An unreadable answer is logged with its text and not thrown; the caller gets an empty
    // optional.
    Console::LogError(std::string("json deserialize error: ") + e.what() + ", respond text=" + body);
  }
  co_return data;
}

namespace {

// The form carries texts, so numbers are written out in decimal.
std::string Num(int32_t n) { return std::to_string(n); }

// The reading operations: the answer's value read as cells or a grid; none for no answer
// or an empty value, said on the console when `sayNull`.
template <class T>
engine::Task<std::optional<T>> Read(GoogleSheetManager::Form form, T (*parse)(const std::string&), bool sayNull) {
  // A missing answer and an empty value both give an empty optional here. A value that is present
  // but of the wrong form makes parse throw, and the exception reaches whoever awaits the task.
  const std::optional<GoogleData> data = co_await GoogleSheetManager::Post(std::move(form));
  std::optional<T> out;
  if (data && !data->value.empty()) out = parse(data->value);
  else if (sayNull) Console::Log("result.value == null");
  co_return out;
}

}  // namespace

engine::Task<std::optional<Grid>> GoogleSheetManager::GetRange(std::string sheetName, int32_t row, int32_t col,
                                                                int32_t width, int32_t height) {
  // This function is no coroutine: it finishes the form at once and hands back Read's task, which
  // owns the form. Its own parameters are therefore not needed once it returns.
  Form form = Begin("getRange", &sheetName);
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"width", Num(width)}, {"height", Num(height)}});
  return Read(std::move(form), ParseGrid, false);
}

engine::Task<std::optional<Cells>> GoogleSheetManager::GetRow(std::string sheetName, int32_t row, int32_t col,
                                                               int32_t width) {
  Form form = Begin("getRow", &sheetName);
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"width", Num(width)}});
  // The row's cells come as one flat array, hence ParseCells and not ParseGrid.
  return Read(std::move(form), ParseCells, false);
}

engine::Task<std::optional<Cells>> GoogleSheetManager::GetColumn(std::string sheetName, int32_t row, int32_t col,
                                                                  int32_t height) {
  Form form = Begin("getCol", &sheetName);
  // A column arrives as a flat array too, one item per row, and not as rows of one cell.
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"height", Num(height)}});
  return Read(std::move(form), ParseCells, false);
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::SetRange(std::string sheetName, int32_t row, int32_t col,
                                                                      const Grid& values) {
  Json grid = Json::array();
  // The grid is written out as text before Post is called, so the caller's values need not live
  // until the request ends. Two rows become [["a","b"],["c",null]].
  for (const auto& line : values) grid.push_back(CellsJson(line));
  Form form = Begin("setRange", &sheetName);
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"value", grid.dump()}});
  return Post(std::move(form));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::SetRow(std::string sheetName, int32_t row, int32_t col,
                                                                    const Cells& values) {
  Form form = Begin("setRow", &sheetName);
  // The cells go as one flat JSON array, the same form GetRow reads back.
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"value", CellsJson(values).dump()}});
  return Post(std::move(form));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::SetColumn(std::string sheetName, int32_t row, int32_t col,
                                                                       const Cells& values) {
  Form form = Begin("setCol", &sheetName);
  // Sent as a flat array like a row; the order alone tells the web app to go downwards.
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"value", CellsJson(values).dump()}});
  return Post(std::move(form));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::SetColor(std::string sheetName, int32_t row, int32_t col,
                                                                      int32_t width, int32_t height,
                                                                      std::string color) {
  Form form = Begin("setColor", &sheetName);
  // The colour travels in the value field as plain text, without JSON quotes around it.
  form.insert(form.end(), {{"row", Num(row)},
                           {"col", Num(col)},
                           {"width", Num(width)},
                           {"height", Num(height)},
                           {"value", std::move(color)}});
  return Post(std::move(form));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::SetValue(std::string sheetName, int32_t row, int32_t col,
                                                                      std::string value) {
  Form form = Begin("setValue", &sheetName);
  // A single cell is sent as the bare text: the value ab stays ab, while SetRow would send ["ab"].
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}, {"value", std::move(value)}});
  return Post(std::move(form));
}

// Hands back the whole answer, not a parsed value, so the caller reads the value field and handles
// an empty optional.
engine::Task<std::optional<GoogleData>> GoogleSheetManager::GetValue(std::string sheetName, int32_t row, int32_t col) {
  Form form = Begin("getValue", &sheetName);
  form.insert(form.end(), {{"row", Num(row)}, {"col", Num(col)}});
  return Post(std::move(form));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::CreateSheet(std::string sheetName) {
  return Post(Begin("createSheet", &sheetName));
}

// Throws both when the answer cannot be read and when its value is neither true nor false, so a
// false result means the web app said so.
engine::Task<bool> GoogleSheetManager::HasSheet(std::string sheetName) {
  const std::optional<GoogleData> data = co_await Post(Begin("hasSheet", &sheetName));
  co_return ParseBool(Required(data, "hasSheet").value);
}

engine::Task<int32_t> GoogleSheetManager::GetLastRow(std::string sheetName) {
  // The local keeps the answer alive for the reference that Required returns below.
  const std::optional<GoogleData> data = co_await Post(Begin("getLastRow", &sheetName));
  co_return ParseInt(Required(data, "getLastRow").value);
}

// Derived from the last row without a request of its own: a last row of 12 gives 13, and 0 gives
// 1. The failures of GetLastRow pass through.
engine::Task<int32_t> GoogleSheetManager::GetFirstEmptyRow(std::string sheetName) {
  const int32_t last = co_await GetLastRow(std::move(sheetName));
  co_return last + 1;
}

engine::Task<std::optional<Grid>> GoogleSheetManager::GetDataRange(std::string sheetName) {
  // Takes no range; a missing or empty value is noted on the console, which the other grid and
  // cell reads leave unsaid.
  return Read(Begin("getDataRange", &sheetName), ParseGrid, true);
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::CreateSheetIfNotExist(std::string sheetName) {
  return Post(Begin("createSheetIfNotExist", &sheetName));
}

engine::Task<std::optional<GoogleData>> GoogleSheetManager::DeleteSheetIfExist(std::string sheetName) {
  return Post(Begin("deleteSheetIfExist", &sheetName));
}

engine::Task<std::optional<Cells>> GoogleSheetManager::GetSheetNames() {
  // The order concerns the whole spreadsheet, so the form carries no sheet name.
  return Read(Begin("getSheetNames"), ParseCells, true);
}

}  // namespace devtools
