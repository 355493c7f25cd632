#pragma once
// Three numbers read out of a version text ("1.2.3", "build 10.0.7 beta"): the first run
// of digits, a full stop, digits, a full stop and digits anywhere in the text. The whole
// text is kept for printing; comparison and equality use the numbers only.
#include <cstdint>
#include <string>

namespace SvcModule::Utility {

class SemanticVersion {
 public:
  // Throws std::invalid_argument for a text without such a run ("Version string is not
  // semVer format! " + text) and std::overflow_error for a number above 2147483647.
  explicit SemanticVersion(std::string versionString);
  // A null text throws std::invalid_argument "Version string cannot be null!!".
  explicit SemanticVersion(const char* versionString);

  const std::string& VersionString() const { return versionString_; }
  int32_t major() const { return major_; }
  int32_t minor() const { return minor_; }
  int32_t patch() const { return patch_; }

  // -1, 0 or 1 by major, then minor, then patch.
  int CompareTo(const SemanticVersion& other) const;
  bool Equals(const SemanticVersion& other) const { return CompareTo(other) == 0; }
  int32_t GetHashCode() const;
  const std::string& ToString() const { return versionString_; }

  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) == 0; }
  friend bool operator!=(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) != 0; }
  friend bool operator<(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) < 0; }
  friend bool operator>(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) > 0; }
  friend bool operator<=(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) <= 0; }
  friend bool operator>=(const SemanticVersion& a, const SemanticVersion& b) { return a.CompareTo(b) >= 0; }

 private:
  std::string versionString_;
  int32_t major_ = 0;
  int32_t minor_ = 0;
  int32_t patch_ = 0;
};

}  // namespace SvcModule::Utility
