/*
 * Turns the body of a spreadsheet answer into a GoogleData, refusing a field of the wrong type
 * instead of converting it.
 */
#include "src/devtools/solver/GoogleData.h"

#include <limits>

#include "src/foundation/core/Json.h"

namespace devtools {
namespace {

using foundation::Json;
using foundation::JsonSerializationException;

// A missing key and a JSON null both leave the field as it was; a number such as 5 is refused, not
// turned into "5".
void ReadText(const Json& o, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_string()) throw JsonSerializationException(std::string("field ") + key + " is not a text");
  out = it->get<std::string>();
}

void ReadInt(const Json& o, const char* key, int32_t& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw JsonSerializationException(std::string("field ") + key + " is not a whole number");
  // The two kinds of integer are checked apart. Read as signed, an unsigned 18446744073709551615
  // would turn into -1 and pass the range test.
  const bool fits = it->is_number_unsigned()
                        ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                        : it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              it->get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) throw JsonSerializationException(std::string("field ") + key + " is out of range");
  out = static_cast<int32_t>(it->get<int64_t>());
}

}  // namespace

GoogleData GoogleData::FromJson(const std::string& body) {
  const Json o = Json::parse(body);
  // A body such as [] or "ok" is valid JSON and gets past the parser, so the shape is tested here.
  if (!o.is_object()) throw JsonSerializationException("the answer is not a JSON object");
  GoogleData d;
  ReadText(o, "sheetId", d.sheetId);
  ReadText(o, "sheetName", d.sheetName);
  ReadInt(o, "col", d.col);
  ReadInt(o, "row", d.row);
  ReadInt(o, "width", d.width);
  ReadInt(o, "height", d.height);
  ReadText(o, "order", d.order);
  ReadText(o, "result", d.result);
  ReadText(o, "msg", d.msg);
  ReadText(o, "value", d.value);
  return d;
}

}  // namespace devtools
