#include "src/scene/localization/LocaleString.h"

#include "src/scene/localization/Locale.h"

namespace scene {

namespace {
template <class Self>
auto* Field(Self& s, const std::string& locale) {
  if (locale == "EN") return &s.EN;
  if (locale == "SE") return &s.SE;
  if (locale == "DK") return &s.DK;
  if (locale == "NO") return &s.NO;
  if (locale == "DE") return &s.DE;
  return static_cast<decltype(&s.EN)>(nullptr);
}
}  // namespace

std::string LocaleString::ToString() const {
  const std::string* field = Field(*this, Locale::name());
  return field ? *field : EN;
}

void LocaleString::Set(const std::string& locale, const std::string& value) {
  if (std::string* field = Field(*this, locale)) *field = value;
}

}  // namespace scene
