#pragma once
// Reading JSON that comes from outside the program: files, resources, stored settings
// and replies. Every fault becomes one JsonReadError with the line and column where it
// was found, never another exception type; values nested deeper than any text the game
// writes are refused before they are built, so nothing later (a copy, a comparison, an
// error text) can exhaust the stack on them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "src/foundation/core/Json.h"

namespace foundation {

class JsonReadError : public JsonSerializationException {
 public:
  JsonReadError(std::string reason, size_t byte, int line, int column);
  // What is wrong, without the place.
  const std::string& reason() const { return reason_; }
  size_t byte() const { return byte_; }  // 0-based offset into the text
  int line() const { return line_; }     // 1-based
  int column() const { return column_; }  // 1-based, in bytes
  // "line L, column C"
  std::string Where() const;

 private:
  std::string reason_;
  size_t byte_;
  int line_;
  int column_;
};

class JsonReader {
 public:
  // Far beyond the few levels of anything the game writes or reads.
  static constexpr int MaxDepth = 256;

  // J is foundation::Json or nlohmann::json. Throws JsonReadError.
  template <class J = Json>
  static J Parse(std::string_view text);
  // nullopt, with the error's "line L, column C: reason" in `error`, for a text that
  // does not read.
  template <class J = Json>
  static std::optional<J> TryParse(std::string_view text, std::string* error = nullptr);

  // At most about `limit` characters of a value's compact text, "..." marking a cut;
  // the work done is bounded by `limit`, whatever the value's size or depth.
  static std::string Preview(const Json& value, size_t limit = 40);

  static std::pair<int, int> LineColumn(std::string_view text, size_t byte);
};

extern template Json JsonReader::Parse<Json>(std::string_view);
extern template nlohmann::json JsonReader::Parse<nlohmann::json>(std::string_view);
extern template std::optional<Json> JsonReader::TryParse<Json>(std::string_view, std::string*);
extern template std::optional<nlohmann::json> JsonReader::TryParse<nlohmann::json>(std::string_view, std::string*);

}  // namespace foundation
