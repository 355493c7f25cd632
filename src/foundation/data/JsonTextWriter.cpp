#include "src/foundation/data/JsonTextWriter.h"

#include <charconv>

#include "src/foundation/datetime/Utf8.h"

namespace foundation {

void JsonTextWriter::Key(std::string_view name) {
  BeforeValue();
  replaced_ += AppendQuoted(out_, name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonTextWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonTextWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonTextWriter::Int(int64_t value) {
  BeforeValue();
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, res.ptr);
}

void JsonTextWriter::String(std::string_view text) {
  BeforeValue();
  replaced_ += AppendQuoted(out_, text);
}

void JsonTextWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
}

void JsonTextWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  empty_.push_back(true);
}

void JsonTextWriter::Close(char bracket) {
  const bool wasEmpty = empty_.back();
  empty_.pop_back();
  if (!wasEmpty) {
    out_ += '\n';
    Indent(empty_.size());
  }
  out_ += bracket;
}

// A value in an array, or a key in an object, starts a line of its own.
void JsonTextWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (empty_.empty()) return;
  out_ += empty_.back() ? "\n" : ",\n";
  empty_.back() = false;
  Indent(empty_.size());
}

size_t JsonTextWriter::AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t replaced = 0;
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t len = Utf8::CharLengthAt(text, i);
      if (len == 0) {
        out += "\\uFFFD";
        ++replaced;
        ++i;
      } else {
        out.append(text.data() + i, len);
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  return replaced;
}

}  // namespace foundation
