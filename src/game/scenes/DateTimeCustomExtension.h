#pragma once
// Dates in the stored settings as texts of one fixed form, "MM/dd/yyyy HH:mm:ss" in the
// invariant culture, whatever the device's language: a text an older build wrote in the
// device's own culture is read in that culture once and written back in the fixed form.
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/datetime/DateTime.h"

namespace game {

class DateTimeCustomExtension {
 public:
  // How a culture writes its general date and time, as far as reading old texts needs:
  // the patterns tried in order, and its texts for before and after noon.
  struct Culture {
    std::string name;
    std::vector<std::string> patterns;  // SafeConvertUtil patterns
    std::string am = "AM", pm = "PM";
  };
  static const Culture& Invariant();
  // The cultures a player of this game may have; none for another name.
  static const Culture* FindCulture(const std::string& name);
  // The app's default culture: the one set, else the device's (by its system language).
  static const Culture& DefaultCulture();
  // "" goes back to the device's culture.
  static void SetDefaultCulture(const std::string& name);

  // The stored text of a date ("02/05/2018 00:00:00").
  static std::string ToStoredText(const foundation::DateTime& value);
  // Invariant culture, no style options: false and the zero date when the text is none.
  static bool TryParseToDateTime(const std::string& text, foundation::DateTime& dateOut);
  // The text read in the default culture and written in the stored form; none when it
  // does not read.
  static std::optional<std::string> SetDateTimeStringToInvariant(const std::string& text);
  // The date of a stored text: read in the invariant culture; else converted from the
  // default culture and, when a key is given, written back under it. The zero date when
  // neither reads (nothing is written then).
  static foundation::DateTime Reparse(const std::string& text, const std::string& key = "");
  // The date under `key` (`defaultValue` when the key is missing).
  static foundation::DateTime GetDateTime(const std::string& key, const foundation::DateTime& defaultValue);
  // Writes the date in the stored form; the caller saves.
  static void SetDateTime(const std::string& key, const foundation::DateTime& value);
};

}  // namespace game
