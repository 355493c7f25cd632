#pragma once
// An app version as a store or a backend reports it: a version text, a build number
// (the bundle version code), or both. A value made by a constructor has at least one; a
// default-made value has neither (the empty value, which compares equal to anything).
//
// Ordering: codes decide where both values have one and they differ, else the texts;
// a text against a code alone cannot be ordered and throws. == and != follow that
// ordering (so they can throw too); Equals also asks that both carry the same parts.
#include <cstdint>
#include <optional>
#include <string>

#include "src/platform/version/SemanticVersion.h"

namespace SvcModule::Utility {

class SvcVersion {
 public:
  SvcVersion() = default;
  // Parses a given text (its errors propagate); neither text nor code throws
  // std::invalid_argument "Both cannot be null!".
  SvcVersion(const std::optional<std::string>& versionString, std::optional<int32_t> versionCode);
  explicit SvcVersion(int32_t versionCode) : versionCode_(versionCode) {}

  bool HasSemanticVersion() const { return semanticVersion_.has_value(); }
  bool HasVersionCode() const { return versionCode_.has_value(); }
  const std::optional<SemanticVersion>& semanticVersion() const { return semanticVersion_; }
  const std::optional<int32_t>& versionCode() const { return versionCode_; }

  // -1, 0 or 1. Throws std::logic_error "The SemVer and the Code are not comparable!"
  // for a text-only value against a code-only one.
  int CompareTo(const SvcVersion& other) const;
  bool Equals(const SvcVersion& other) const;
  int32_t GetHashCode() const;
  // The text; "Version: <text>, BundleVersionCode: <code>"; the code; "" when empty.
  std::string ToString() const;

  friend bool operator==(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) == 0; }
  friend bool operator!=(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) != 0; }
  friend bool operator<(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) < 0; }
  friend bool operator>(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) > 0; }
  friend bool operator<=(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) <= 0; }
  friend bool operator>=(const SvcVersion& a, const SvcVersion& b) { return a.CompareTo(b) >= 0; }

 private:
  std::optional<SemanticVersion> semanticVersion_;
  std::optional<int32_t> versionCode_;
};

}  // namespace SvcModule::Utility
