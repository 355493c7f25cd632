#pragma once
// The older string table of the module library, for the Nordic and German markets it
// was made for: one language chosen once from the device, texts read from the CSV
// tables "platformCommonText" and "StringTable" (same layout as the game's table).
#include <map>
#include <string>

namespace scene {

enum class LocaleType { EN = 0, SE = 1, DK = 2, NO = 3, DE = 4, MAX_LOCALE = 5 };

class Locale {
 public:
  // Chosen once from the device: Danish DK, German DE, Norwegian NO, Swedish SE, else EN.
  static LocaleType current();
  static std::string name();  // "EN", "SE", "DK", "NO" or "DE"
  // The text of `key`, or `key` itself.
  static std::string GetString(const std::string& key);
  static void ReloadLocale() {}
  static bool LoadStringTable(const std::string& resName);
};

}  // namespace scene
