#pragma once
// Coloured lines straight to the console, past the facade's level.
#include <string>

namespace SvcPlatform::Diagnostics {

enum class DebugColor { Cyan = 0, Lime = 1, Yellow = 2, White = 3, Orange = 4, Purple = 5, Red = 6 };

class ColoredDebug {
 public:
  static constexpr const char* EnablePrefixKey = "ColoredDebug_EnablePrefix";
  static constexpr const char* PrefixKey = "ColoredDebug_Prefix";
  static constexpr const char* DefaultPrefix = "#####################";

  // An undefined colour is a programming error: std::out_of_range naming "color".
  static void Log(const std::string& message, DebugColor color);
  static void Log(const std::string& message, const std::string& htmlColorCode);

  static std::string ColorCode(DebugColor color);

  // Stored settings (not saved here).
  static bool EnablePrefix();
  static void SetEnablePrefix(bool enable);
  static std::string Prefix();
  static void SetPrefix(const std::string& prefix);
};

}  // namespace SvcPlatform::Diagnostics
