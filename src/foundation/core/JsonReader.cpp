#include "src/foundation/core/JsonReader.h"

#include <vector>

namespace foundation {
namespace {

// nlohmann's texts start with "[json.exception.<kind>.<id>] " and parse errors repeat a
// place of their own; the reader gives the place once, in its own form.
// The refused token is quoted in the text; a long one only by its start.
std::string ReasonOf(const std::string& what, const std::string& token) {
  constexpr size_t kTokenShown = 32;
  std::string reason = what;
  if (token.size() > kTokenShown + 3) {
    size_t cut = kTokenShown;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    const std::string shown = token.substr(0, cut) + "...";
    for (size_t at = reason.find(token); at != std::string::npos; at = reason.find(token, at + shown.size()))
      reason.replace(at, token.size(), shown);
  }
  if (reason.rfind("[json.exception.", 0) == 0) {
    const size_t close = reason.find("] ");
    if (close != std::string::npos) reason.erase(0, close + 2);
  }
  if (reason.rfind("parse error", 0) == 0) {
    const size_t colon = reason.find(": ");
    if (colon != std::string::npos) reason.erase(0, colon + 2);
  }
  return reason;
}

// Builds the value while the parser reads, and stops at the first fault with its place.
template <class J>
class Builder {
 public:
  using number_integer_t = typename J::number_integer_t;
  using number_unsigned_t = typename J::number_unsigned_t;
  using number_float_t = typename J::number_float_t;
  using string_t = typename J::string_t;
  using binary_t = typename J::binary_t;

  explicit Builder(J& root) : root_(root) {}

  bool null() { return Put(J(nullptr)) != nullptr; }
  bool boolean(bool v) { return Put(J(v)) != nullptr; }
  bool number_integer(number_integer_t v) { return Put(J(v)) != nullptr; }
  bool number_unsigned(number_unsigned_t v) { return Put(J(v)) != nullptr; }
  bool number_float(number_float_t v, const string_t&) { return Put(J(v)) != nullptr; }
  bool string(string_t& v) { return Put(J(std::move(v))) != nullptr; }
  bool binary(binary_t& v) { return Put(J::binary(std::move(v))) != nullptr; }
  bool start_object(std::size_t) { return Open(J::object()); }
  bool start_array(std::size_t) { return Open(J::array()); }
  bool key(string_t& k) {
    member_ = &(*stack_.back())[k];
    return true;
  }
  bool end_object() {
    stack_.pop_back();
    return true;
  }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
    position_ = position;
    token_ = token;
    reason_ = ReasonOf(ex.what(), token);
    numberTooLarge_ = ex.id == 406;
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  bool numberTooLarge() const { return numberTooLarge_; }
  size_t position() const { return position_; }
  const std::string& token() const { return token_; }
  const std::string& reason() const { return reason_; }

 private:
  J* Put(J&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    J& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    *member_ = std::move(v);
    return member_;
  }
  bool Open(J&& v) {
    if (static_cast<int>(stack_.size()) >= JsonReader::MaxDepth) {
      tooDeep_ = true;
      return false;
    }
    stack_.push_back(Put(std::move(v)));
    return true;
  }

  J& root_;
  std::vector<J*> stack_;
  J* member_ = nullptr;
  bool tooDeep_ = false;
  bool numberTooLarge_ = false;
  size_t position_ = 0;
  std::string token_;
  std::string reason_;
};

// Where the nesting first goes past the limit (only looked for once it did).
size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > JsonReader::MaxDepth) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return text.size();
}

JsonReadError ErrorAt(std::string_view text, size_t byte, std::string reason) {
  byte = std::min(byte, text.size());
  auto [line, column] = JsonReader::LineColumn(text, byte);
  return JsonReadError(std::move(reason), byte, line, column);
}

void AppendQuoted(std::string& out, std::string_view text, size_t limit, bool& cut) {
  std::string_view part = text.substr(0, limit);
  cut |= part.size() < text.size();
  // A cut through a character, or bytes that are not UTF-8, show as U+FFFD.
  out += Json(std::string(part)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PreviewInto(const Json& v, std::string& out, size_t limit, bool& cut) {
  if (out.size() >= limit) {
    cut = true;
    return;
  }
  const size_t room = limit - out.size();
  switch (v.type()) {
    case Json::value_t::object:
    case Json::value_t::array: {
      const bool object = v.is_object();
      out += object ? '{' : '[';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (out.size() >= limit) {
          cut = true;
          return;
        }
        if (!first) out += ',';
        first = false;
        if (object) {
          AppendQuoted(out, it.key(), limit - std::min(limit, out.size()), cut);
          out += ':';
        }
        PreviewInto(*it, out, limit, cut);
        if (cut) return;
      }
      out += object ? '}' : ']';
      return;
    }
    case Json::value_t::string: AppendQuoted(out, v.get_ref<const std::string&>(), room, cut); return;
    case Json::value_t::binary: out += "<binary>"; return;
    default: out += v.dump(); return;
  }
}

}  // namespace

JsonReadError::JsonReadError(std::string reason, size_t byte, int line, int column)
    : JsonSerializationException("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                                 reason),
      reason_(std::move(reason)),
      byte_(byte),
      line_(line),
      column_(column) {}

std::string JsonReadError::Where() const {
  return "line " + std::to_string(line_) + ", column " + std::to_string(column_);
}

std::pair<int, int> JsonReader::LineColumn(std::string_view text, size_t byte) {
  int line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

template <class J>
J JsonReader::Parse(std::string_view text) {
  J root;
  Builder<J> builder(root);
  if (J::sax_parse(text.begin(), text.end(), &builder)) return root;
  if (builder.tooDeep())
    throw ErrorAt(text, TooDeepAt(text), "nested deeper than " + std::to_string(MaxDepth) + " levels");
  // The parser stands just past the token it refused: a number is named from its start,
  // any other fault at its last character.
  const size_t end = builder.position();
  const size_t at = builder.numberTooLarge() ? end - std::min(end, builder.token().size()) : (end > 0 ? end - 1 : 0);
  throw ErrorAt(text, at, builder.reason().empty() ? "not valid JSON" : builder.reason());
}

template <class J>
std::optional<J> JsonReader::TryParse(std::string_view text, std::string* error) {
  try {
    return Parse<J>(text);
  } catch (const JsonReadError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string JsonReader::Preview(const Json& value, size_t limit) {
  std::string out;
  bool cut = false;
  PreviewInto(value, out, limit, cut);
  if (cut) out += "...";
  return out;
}

template Json JsonReader::Parse<Json>(std::string_view);
template nlohmann::json JsonReader::Parse<nlohmann::json>(std::string_view);
template std::optional<Json> JsonReader::TryParse<Json>(std::string_view, std::string*);
template std::optional<nlohmann::json> JsonReader::TryParse<nlohmann::json>(std::string_view, std::string*);

}  // namespace foundation
