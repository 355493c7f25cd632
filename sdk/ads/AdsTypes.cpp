#include "sdk/ads/AdsTypes.h"

namespace sdk::ads {

const char* PrecisionName(Precision p) {
  switch (p) {
    case Precision::Unknown: return "Unknown";
    case Precision::Estimated: return "Estimated";
    case Precision::PublisherProvided: return "PublisherProvided";
    case Precision::Precise: return "Precise";
  }
  return "Unknown";
}

std::string ResponseInfo::ToString() const {
  return "{ResponseId: " + responseId + ", MediationAdapterClassName: " + mediationAdapterClassName + "}";
}

std::string InitializationStatus::ToString() const {
  std::string text = "{";
  for (const auto& [name, status] : adapters) {
    if (text.size() > 1) text += ", ";
    text += name + ": " + (status.ready ? "Ready" : "NotReady");
  }
  return text + "}";
}

}  // namespace sdk::ads
