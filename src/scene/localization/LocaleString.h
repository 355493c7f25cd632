#pragma once
// One text in the older table's five languages; as text it is the one of Locale::name().
#include <string>

namespace scene {

struct LocaleString {
  std::string EN, SE, DK, NO, DE;

  std::string ToString() const;
  operator std::string() const { return ToString(); }
  // Sets the text of the language named `locale` ("EN", ...); another name sets nothing.
  void Set(const std::string& locale, const std::string& value);
  void SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }
};

}  // namespace scene
