#pragma once
// Text forms the common logs share: numbers with a fixed count of decimals and a point,
// whatever the device's language, and lists joined by a separator.
#include <string>
#include <vector>

namespace SvcModule::CommonLog {

class LogText {
 public:
  // "0.30" for (0.3, 2); rounded to the nearest.
  static std::string Fixed(double value, int decimals = 2);
  static std::string Join(const std::vector<std::string>& parts, const std::string& separator);
  // Length in characters (a UTF-8 character counts once).
  static size_t Length(const std::string& text);
  // The first `count` characters.
  static std::string Left(const std::string& text, size_t count);
  // Pieces of `pieceLength` characters, the last one shorter; none for an empty text.
  static std::vector<std::string> Split(const std::string& text, size_t pieceLength);
};

}  // namespace SvcModule::CommonLog
