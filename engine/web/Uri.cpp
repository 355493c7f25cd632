#include "engine/web/Uri.h"

#include <cctype>

#include "engine/web/UrlEscape.h"

namespace engine::web {
namespace {
bool ValidScheme(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  return true;
}
}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
  size_t colon = text.find(':');
  size_t firstDelimiter = text.find_first_of("/?#");
  if (colon == std::string_view::npos || colon > firstDelimiter || !ValidScheme(text.substr(0, colon)))
    return std::nullopt;
  Uri uri;
  for (char c : text.substr(0, colon)) uri.scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  std::string_view rest = text.substr(colon + 1);
  if (size_t hash = rest.find('#'); hash != std::string_view::npos) {
    uri.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (size_t q = rest.find('?'); q != std::string_view::npos) {
    uri.query = std::string(rest.substr(q + 1));
    rest = rest.substr(0, q);
  }
  if (rest.substr(0, 2) == "//") {
    rest = rest.substr(2);
    size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
      uri.userInfo = std::string(authority.substr(0, at));
      authority = authority.substr(at + 1);
    }
    size_t portColon = authority.rfind(':');
    size_t bracket = authority.rfind(']');
    if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
      std::string_view port = authority.substr(portColon + 1);
      authority = authority.substr(0, portColon);
      if (!port.empty()) {
        if (port.size() > 5) return std::nullopt;
        int value = 0;
        for (char c : port) {
          if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
          value = value * 10 + (c - '0');
        }
        if (value > 65535) return std::nullopt;
        uri.port = value;
      }
    }
    uri.host = std::string(authority);
  }
  uri.path = std::string(rest);
  return uri;
}

std::string Uri::ToString() const {
  std::string out = scheme + ":";
  if (!host.empty() || !userInfo.empty() || port >= 0) {
    out += "//";
    if (!userInfo.empty()) out += userInfo + "@";
    out += host;
    if (port >= 0) out += ":" + std::to_string(port);
  }
  out += path;
  if (!query.empty()) out += "?" + query;
  if (!fragment.empty()) out += "#" + fragment;
  return out;
}

int Uri::EffectivePort() const {
  if (port >= 0) return port;
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return -1;
}

std::string Uri::WithoutQuery() const {
  Uri bare = *this;
  bare.userInfo.clear();
  bare.query.clear();
  bare.fragment.clear();
  return bare.ToString();
}

QueryPairs ParseQuery(std::string_view query) {
  if (!query.empty() && query[0] == '?') query.remove_prefix(1);
  QueryPairs pairs;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view piece = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (piece.empty()) continue;
    size_t eq = piece.find('=');
    if (eq == std::string_view::npos) pairs.emplace_back(UrlUnescape(piece), std::string());
    else pairs.emplace_back(UrlUnescape(piece.substr(0, eq)), UrlUnescape(piece.substr(eq + 1)));
  }
  return pairs;
}

std::string BuildQuery(const QueryPairs& pairs) {
  std::string out;
  for (const auto& [key, value] : pairs) {
    if (!out.empty()) out.push_back('&');
    out += UrlEscape(key);
    out.push_back('=');
    out += UrlEscape(value);
  }
  return out;
}

std::string UrlForLog(std::string_view url) {
  auto uri = Uri::Parse(url);
  return uri ? uri->WithoutQuery() : std::string("(unparsable URL)");
}

}  // namespace engine::web
