#pragma once
// The back end that serves: indented JSON (one tab per level, line feeds, no blank
// around ":"), integers too large for a double as quoted digits, floats in their
// shortest form, "<" and everything outside printable ASCII as \u escapes, at most 25
// levels deep. Its reader also takes member names without quotes.
#include "src/foundation/core/ISimpleJsonSerializer.h"

namespace foundation {

class TabbedJsonSerializer final : public ISimpleJsonSerializer {
 public:
  static constexpr int MaxDepth = 25;

  std::string Serialize(const Json& o) override;
  Json Deserialize(const std::string& jsonString) override;

  // Start-up hook before the first scene: installs nothing once a back end is chosen.
  static void Initialize();

  // The writer's text of one double ("1.0", "0.1", "1E+21"); NaN and infinities give "null".
  static std::string FormatDouble(double value);
  // The writer's quoted, escaped form of a UTF-8 text.
  static std::string QuoteString(const std::string& text);
  // The text with every bare member name quoted, for the strict reader underneath.
  static std::string QuoteBareNames(const std::string& text);
};

}  // namespace foundation
