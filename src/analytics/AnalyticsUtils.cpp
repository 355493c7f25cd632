#include "src/analytics/AnalyticsUtils.h"

#include <algorithm>

#include "src/foundation/datetime/Utf8.h"

namespace analytics {
namespace {

bool Allowed(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'_';
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(by, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

bool AnalyticsUtils::IsAlphanumericOrUnderscore(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return Allowed(static_cast<unsigned char>(c)); });
}

std::string AnalyticsUtils::Convert2AlphanumericOrUnderscore(const std::string& text) {
  std::string out;
  for (char32_t c : foundation::Utf8::Decode(text)) out += Allowed(c) ? static_cast<char>(c) : '_';
  return out;
}

std::string AnalyticsUtils::TruncateText(const std::string& text, int maxLen, const std::string& suffix) {
  std::u32string chars = foundation::Utf8::Decode(text);
  if (maxLen < 0 || chars.size() <= static_cast<size_t>(maxLen)) return text;
  const size_t suffixLen = foundation::Utf8::Decode(suffix).size();
  const size_t keep = static_cast<size_t>(maxLen) > suffixLen ? static_cast<size_t>(maxLen) - suffixLen : 0;
  return foundation::Utf8::Encode(chars.substr(0, keep)) + suffix;
}

StringDict AnalyticsUtils::ConvertUriQuery2Dict(const std::string& query) {
  StringDict dict;
  if (query.empty()) return dict;
  for (const std::string& piece : Split(query.substr(1), '&')) {
    std::vector<std::string> fields = Split(piece, '=');
    if (fields.size() < 2) return {};
    for (const auto& [k, v] : dict)
      if (k == fields[0]) return {};
    dict.emplace_back(fields[0], fields[1]);
  }
  return dict;
}

std::string AnalyticsUtils::ConvertDict2UriQuery(const StringDict& dict) {
  std::string out;
  for (const auto& [k, v] : dict) out += (out.empty() ? "?" : "&") + k + "=" + v;
  return out;
}

std::string AnalyticsUtils::AddDict2Uri(const std::string& uri, const StringDict& dict) {
  // The query lies between the first "?" and any "#".
  const size_t hash = uri.find('#');
  const std::string fragment = hash == std::string::npos ? std::string() : uri.substr(hash);
  std::string head = uri.substr(0, hash);
  const size_t mark = head.find('?');
  std::string query = mark == std::string::npos ? std::string() : head.substr(mark);
  head = head.substr(0, mark);
  StringDict merged = ConvertUriQuery2Dict(query);
  for (const auto& [k, v] : dict) {
    auto it = std::find_if(merged.begin(), merged.end(), [&](const auto& e) { return e.first == k; });
    if (it != merged.end()) it->second = v;
    else merged.emplace_back(k, v);
  }
  std::string written = ConvertDict2UriQuery(merged);
  if (!written.empty() && written[0] != '?') written = "?" + written;
  return head + written + fragment;
}

std::string AnalyticsUtils::AddEventQueries2Uri(const std::string& uri, const std::string& eventName,
                                                const std::vector<EventValue>& values) {
  StringDict dict{{"e", eventName}};
  for (size_t i = 0; i < values.size(); ++i) dict.emplace_back("v" + std::to_string(i + 1), values[i].ToInvariantString());
  return AddDict2Uri(uri, dict);
}

}  // namespace analytics
