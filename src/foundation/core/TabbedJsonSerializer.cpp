#include "src/foundation/core/TabbedJsonSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Utf8.h"
#include "src/foundation/core/JsonReader.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace foundation {
namespace {

void AppendU(std::string& out, uint32_t unit) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04X", unit & 0xFFFF);
  out += buf;
}

bool ExactInDouble(int64_t v) {
  double d = static_cast<double>(v);
  if (d >= 9223372036854775808.0 || d < -9223372036854775808.0) return false;
  return static_cast<int64_t>(d) == v;
}

bool ExactInDouble(uint64_t v) {
  double d = static_cast<double>(v);
  if (d >= 18446744073709551616.0) return false;
  return static_cast<uint64_t>(d) == v;
}

void Indent(std::string& out, int level) { out.append(static_cast<size_t>(level), '\t'); }

void Write(const Json& v, std::string& out, int level) {
  switch (v.type()) {
    case Json::value_t::object:
    case Json::value_t::array: {
      if (level + 1 > TabbedJsonSerializer::MaxDepth) {
        throw JsonSerializationException("The maxiumum depth of " + std::to_string(TabbedJsonSerializer::MaxDepth) +
                                         " was exceeded. Check for cycles in object graph.");
      }
      bool isObject = v.is_object();
      if (v.empty()) {
        out += isObject ? "{}" : "[]";
        return;
      }
      out += isObject ? "{\n" : "[\n";
      size_t n = 0;
      for (auto it = v.begin(); it != v.end(); ++it, ++n) {
        Indent(out, level + 1);
        if (isObject) {
          out += TabbedJsonSerializer::QuoteString(it.key());
          out += ':';
        }
        Write(*it, out, level + 1);
        if (n + 1 < v.size()) out += ',';
        out += '\n';
      }
      Indent(out, level);
      out += isObject ? '}' : ']';
      return;
    }
    case Json::value_t::string: out += TabbedJsonSerializer::QuoteString(v.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: {
      auto i = v.get<int64_t>();
      out += ExactInDouble(i) ? std::to_string(i) : "\"" + std::to_string(i) + "\"";
      return;
    }
    case Json::value_t::number_unsigned: {
      auto u = v.get<uint64_t>();
      out += ExactInDouble(u) ? std::to_string(u) : "\"" + std::to_string(u) + "\"";
      return;
    }
    case Json::value_t::number_float: out += TabbedJsonSerializer::FormatDouble(v.get<double>()); return;
    case Json::value_t::binary:
    case Json::value_t::discarded:
    case Json::value_t::null: out += "null"; return;
  }
}

}  // namespace

std::string TabbedJsonSerializer::FormatDouble(double value) {
  if (!std::isfinite(value)) return "null";
  // Shortest round-trip digits, then laid out as the invariant culture lays out a
  // round-trip double: plain from 1e-4 up to below 1e15, otherwise "d.dddE+XX".
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  bool negative = !sci.empty() && sci[0] == '-';
  if (negative) sci.erase(0, 1);
  auto ePos = sci.find('e');
  std::string mantissa = sci.substr(0, ePos);
  int exponent = std::stoi(sci.substr(ePos + 1));
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (value == 0) {
    out += "0.0";
    return out;
  }
  if (exponent >= 15 || exponent <= -5) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += eb;
    return out;
  }
  if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  size_t intLen = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= intLen) {
    out += digits + std::string(intLen - digits.size(), '0') + ".0";
  } else {
    out += digits.substr(0, intLen) + "." + digits.substr(intLen);
  }
  return out;
}

std::string TabbedJsonSerializer::QuoteString(const std::string& text) {
  std::string out = "\"";
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = engine::utf8::DecodeOne(text, i);
    switch (cp) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\f': out += "\\f"; continue;
      case '\r': out += "\\r"; continue;
      default: break;
    }
    if (cp >= 0x20 && cp <= 0x7E && cp != '<') {
      out += static_cast<char>(cp);
    } else if (cp >= 0x10000) {
      uint32_t u = cp - 0x10000;
      AppendU(out, 0xD800 + (u >> 10));
      AppendU(out, 0xDC00 + (u & 0x3FF));
    } else {
      AppendU(out, cp);
    }
  }
  out += '"';
  return out;
}

std::string TabbedJsonSerializer::QuoteBareNames(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  std::vector<char> stack;  // '{' or '['
  bool expectName = false;
  auto isNameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // Copy a quoted text as it is, escapes included.
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      out.append(text, i, std::min(j + 1, text.size()) - i);
      i = j;
      expectName = false;
      continue;
    }
    if (c == '{' || c == '[') {
      stack.push_back(c);
      expectName = c == '{';
    } else if (c == '}' || c == ']') {
      if (!stack.empty()) stack.pop_back();
      expectName = false;
    } else if (c == ',') {
      expectName = !stack.empty() && stack.back() == '{';
    } else if (expectName && isNameChar(c)) {
      size_t j = i;
      while (j < text.size() && isNameChar(text[j])) ++j;
      out += '"';
      out.append(text, i, j - i);
      out += '"';
      i = j - 1;
      expectName = false;
      continue;
    } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      expectName = false;
    }
    out += c;
  }
  return out;
}

std::string TabbedJsonSerializer::Serialize(const Json& o) {
  std::string out;
  Write(o, out, 0);
  return out;
}

Json TabbedJsonSerializer::Deserialize(const std::string& jsonString) { return JsonReader::Parse(QuoteBareNames(jsonString)); }

void TabbedJsonSerializer::Initialize() {
  if (SimpleJsonConverter::Serializer()) return;
  SimpleJsonConverter::SetSerializer(std::make_shared<TabbedJsonSerializer>());
}

}  // namespace foundation
