#pragma once
// Small text and address helpers of the analytics layer: the name rule of events,
// parameters and user properties (letters, digits and "_" only), text truncation, and
// query texts read into and written from ordered dictionaries.
#include <string>
#include <utility>
#include <vector>

#include "src/analytics/EventValue.h"

namespace analytics {

// A dictionary that keeps its insertion order, as the events' named values do.
using StringDict = std::vector<std::pair<std::string, std::string>>;

class AnalyticsUtils {
 public:
  static constexpr const char* NotAlphanumericPattern = "[^A-Za-z0-9_]";

  static bool IsAlphanumericOrUnderscore(const std::string& text);
  // Every character outside [A-Za-z0-9_] (a whole UTF-8 character, not each of its bytes)
  // becomes one "_".
  static std::string Convert2AlphanumericOrUnderscore(const std::string& text);
  // Longer than maxLen characters: the first maxLen - len(suffix) characters and the
  // suffix. Counts characters, so a UTF-8 character is never cut.
  static std::string TruncateText(const std::string& text, int maxLen, const std::string& suffix);

  // "?a=1&b=2" to {a: 1, b: 2}; "" gives {}; a piece without "=" or a repeated key too.
  static StringDict ConvertUriQuery2Dict(const std::string& query);
  // {a: 1, b: 2} to "?a=1&b=2" (no escaping); {} gives "".
  static std::string ConvertDict2UriQuery(const StringDict& dict);
  // Sets every entry into the address's query (present keys in place, new ones at the end).
  static std::string AddDict2Uri(const std::string& uri, const StringDict& dict);
  // AddDict2Uri with e = the event name and v1 .. vN = the values' texts.
  static std::string AddEventQueries2Uri(const std::string& uri, const std::string& eventName,
                                         const std::vector<EventValue>& values);
};

}  // namespace analytics
