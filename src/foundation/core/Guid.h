#pragma once
// A 128-bit identifier, written as 32 hex digits in groups 8-4-4-4-12 with hyphens
// ("0f8fad5b-d9cb-469f-a165-70867728950e"). The bytes are kept in the order of that text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/foundation/core/Json.h"

namespace foundation {

class Guid {
 public:
  constexpr Guid() = default;  // all zeros: Empty()
  explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  static constexpr Guid Empty() { return Guid(); }
  // A random (version 4) identifier.
  static Guid NewGuid();
  // The hyphenated form, hex digits in either case; nullopt for any other text.
  static std::optional<Guid> TryParse(std::string_view text);

  // Lower-case hyphenated form.
  std::string ToString() const;
  const std::array<uint8_t, 16>& bytes() const { return bytes_; }

  bool operator==(const Guid&) const = default;
  auto operator<=>(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

// The JSON facade's form: the hyphenated text, quoted.
void to_json(Json& j, const Guid& value);
void from_json(const Json& j, Guid& value);

}  // namespace foundation
