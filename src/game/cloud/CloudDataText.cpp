#include "src/game/cloud/CloudDataText.h"

#include <charconv>
#include <stdexcept>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/DataContainer.h"

namespace game::cloudtext {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

size_t SplitInto(std::string_view text, char separator, std::string_view* out, size_t most) {
  size_t count = 0;
  ForEachPiece(text, separator, [&](std::string_view piece) {
    if (count < most) out[count] = piece;
    ++count;
  });
  return count;
}

bool ReadInt(std::string_view piece, int32_t& out) {
  int32_t value = 0;
  const char* end = piece.data() + piece.size();
  auto res = std::from_chars(piece.data(), end, value);
  if (piece.empty() || res.ec != std::errc() || res.ptr != end) return false;
  out = value;
  return true;
}

int32_t ReadIntOrZero(std::string_view piece, size_t position) {
  int32_t value = 0;
  if (ReadInt(piece, value)) return value;
  SvcPlatform::Diagnostics::Debugger::Assert(false, FieldFailMessage(position));
  return 0;
}

void AppendInt(std::string& text, int64_t value) {
  char digits[24];
  auto res = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, res.ptr);
}

std::string FieldFailMessage(size_t position) {
  return "Cannot parse Game data Index : " + std::to_string(position);
}

std::string WriteObject(const std::vector<std::pair<const char*, const std::string*>>& texts,
                        const account::sync::DataObjectBase& object) {
  foundation::Json j = foundation::Json::object();
  for (const auto& [name, text] : texts) j[name] = *text;
  j["Key"] = object.Key;
  j["ConverterKey"] = object.ConverterKey;
  j["Index"] = object.Index;
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::shared_ptr<Data::Root> RootToRead() {
  auto root = foundation::DataContainer<Data::Root>::Data();
  if (!root) throw std::runtime_error("the game data is not loaded");
  return root;
}

std::shared_ptr<Data::Root> RootToWrite(const char* converterKey) {
  auto root = foundation::DataContainer<Data::Root>::Data();
  if (!root)
    SvcPlatform::Diagnostics::Debugger::LogError(std::string("the game data is not loaded; the server's ") + converterKey +
                                                 " is not written");
  return root;
}

foundation::Json ReadObject(const std::string& jsonStr) {
  foundation::Json j = foundation::Json::parse(jsonStr);
  if (!j.is_object()) throw std::invalid_argument("a cloud data object is no JSON object");
  return j;
}

}  // namespace game::cloudtext
