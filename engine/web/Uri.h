#pragma once
// Absolute URIs split into their parts, and query texts as ordered key/value pairs.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::web {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

struct Uri {
  std::string scheme;    // lower case, without ":"
  std::string userInfo;  // before "@" in the authority, as written
  std::string host;      // an IPv6 address keeps its brackets
  int port = -1;         // -1: none written
  std::string path;      // as written (escaped), "" or starting with "/"
  std::string query;     // as written (escaped), without "?"
  std::string fragment;  // as written, without "#"

  // Nothing when the text has no scheme, holds white space or control characters, or
  // names a port that is not a number from 0 to 65535.
  static std::optional<Uri> Parse(std::string_view text);
  std::string ToString() const;
  // The written port, else 80 for http and 443 for https, else -1.
  int EffectivePort() const;
  // scheme://host[:port]/path: what a log line may show of a request.
  std::string WithoutQuery() const;
};

// "a=1&b=x+y" -> {("a","1"), ("b","x y")}: keys and values unescaped, a leading "?"
// skipped, empty pieces dropped, a piece without "=" has an empty value.
QueryPairs ParseQuery(std::string_view query);
// The inverse: every key and value escaped, pairs joined by "&".
std::string BuildQuery(const QueryPairs& pairs);
// The URL without its user info, query and fragment, for log lines; a text that does
// not parse gives "(unparsable URL)".
std::string UrlForLog(std::string_view url);

}  // namespace engine::web
