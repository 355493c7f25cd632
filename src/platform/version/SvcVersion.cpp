#include "src/platform/version/SvcVersion.h"

#include <stdexcept>

namespace SvcModule::Utility {
namespace {
int Compare(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

SvcVersion::SvcVersion(const std::optional<std::string>& versionString, std::optional<int32_t> versionCode) {
  if (versionString) {
    semanticVersion_.emplace(*versionString);
    versionCode_ = versionCode;
  } else if (versionCode) {
    versionCode_ = versionCode;
  } else {
    throw std::invalid_argument("Both cannot be null!");
  }
}

bool SvcVersion::Equals(const SvcVersion& other) const {
  if (HasSemanticVersion() != other.HasSemanticVersion()) return false;
  if (HasSemanticVersion() && !semanticVersion_->Equals(*other.semanticVersion_)) return false;
  if (HasVersionCode() != other.HasVersionCode()) return false;
  return versionCode_.value_or(0) == other.versionCode_.value_or(0);
}

int SvcVersion::CompareTo(const SvcVersion& other) const {
  if (Equals(other)) return 0;
  if (HasSemanticVersion() && other.HasSemanticVersion()) {
    if (HasVersionCode() && other.HasVersionCode() && *versionCode_ != *other.versionCode_)
      return Compare(*versionCode_, *other.versionCode_);
    return semanticVersion_->CompareTo(*other.semanticVersion_);
  }
  if (HasVersionCode() && other.HasVersionCode()) return Compare(*versionCode_, *other.versionCode_);
  if ((HasSemanticVersion() && other.HasVersionCode()) || (HasVersionCode() && other.HasSemanticVersion()))
    throw std::logic_error("The SemVer and the Code are not comparable!");
  return 0;
}

int32_t SvcVersion::GetHashCode() const {
  const uint32_t sem = semanticVersion_ ? static_cast<uint32_t>(semanticVersion_->GetHashCode()) : 0u;
  return static_cast<int32_t>((sem * 397u) ^ static_cast<uint32_t>(versionCode_.value_or(0)));
}

std::string SvcVersion::ToString() const {
  if (semanticVersion_ && versionCode_)
    return "Version: " + semanticVersion_->VersionString() + ", BundleVersionCode: " + std::to_string(*versionCode_);
  if (semanticVersion_) return semanticVersion_->VersionString();
  if (versionCode_) return std::to_string(*versionCode_);
  return "";
}

}  // namespace SvcModule::Utility
