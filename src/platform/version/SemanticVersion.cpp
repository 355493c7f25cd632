#include "src/platform/version/SemanticVersion.h"

#include <optional>
#include <stdexcept>

namespace SvcModule::Utility {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the run of digits that starts at `i` (i itself when there is none).
size_t DigitsEnd(const std::string& s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

int32_t ReadGroup(const std::string& s, size_t from, size_t to) {
  int64_t value = 0;
  for (size_t i = from; i < to; ++i) {
    value = value * 10 + (s[i] - '0');
    if (value > INT32_MAX) throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(value);
}

struct Groups {
  size_t begin[3];
  size_t end[3];
};

// The leftmost "digits.digits.digits". A run that fails from its first digit fails from
// every later digit of it too, so the search goes on after the run.
std::optional<Groups> Find(const std::string& s) {
  size_t start = 0;
  while (start < s.size()) {
    if (!IsDigit(s[start])) {
      ++start;
      continue;
    }
    Groups g{};
    size_t at = start;
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
      if (k > 0) {
        if (at >= s.size() || s[at] != '.' || at + 1 >= s.size() || !IsDigit(s[at + 1])) ok = false;
        else ++at;
      }
      if (!ok) break;
      g.begin[k] = at;
      at = DigitsEnd(s, at);
      g.end[k] = at;
    }
    if (ok) return g;
    start = DigitsEnd(s, start);
  }
  return std::nullopt;
}

}  // namespace

SemanticVersion::SemanticVersion(const char* versionString)
    : SemanticVersion(versionString ? std::string(versionString)
                                    : throw std::invalid_argument("Version string cannot be null!!")) {}

SemanticVersion::SemanticVersion(std::string versionString) : versionString_(std::move(versionString)) {
  auto groups = Find(versionString_);
  if (!groups) throw std::invalid_argument("Version string is not semVer format! " + versionString_);
  major_ = ReadGroup(versionString_, groups->begin[0], groups->end[0]);
  minor_ = ReadGroup(versionString_, groups->begin[1], groups->end[1]);
  patch_ = ReadGroup(versionString_, groups->begin[2], groups->end[2]);
}

int SemanticVersion::CompareTo(const SemanticVersion& other) const {
  auto cmp = [](int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
  if (int c = cmp(major_, other.major_)) return c;
  if (int c = cmp(minor_, other.minor_)) return c;
  return cmp(patch_, other.patch_);
}

int32_t SemanticVersion::GetHashCode() const {
  // Wrapping 32-bit arithmetic, done unsigned so that the wrap is defined.
  uint32_t h = static_cast<uint32_t>(major_) * 397u;
  h = (h ^ static_cast<uint32_t>(minor_)) * 397u;
  h = (h ^ static_cast<uint32_t>(patch_)) * 397u;
  return static_cast<int32_t>(h);
}

}  // namespace SvcModule::Utility
