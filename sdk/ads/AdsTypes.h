#pragma once
// The values the mobile ads stand-in hands out: requests, errors, response facts, paid
// values, banner sizes and the start's status.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk::ads {

enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* PrecisionName(Precision p);

struct AdValue {
  int64_t value = 0;  // micros
  Precision precision = Precision::Unknown;
  std::string currencyCode;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
  std::string ToString() const;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct AdSizeSpec {
  enum class Kind { Fixed, Smart, AnchoredAdaptive };
  Kind kind = Kind::Fixed;
  int width = 320, height = 50;  // density-independent; Smart and adaptive fill the width
  bool operator==(const AdSizeSpec&) const = default;
  static AdSizeSpec Banner() { return {Kind::Fixed, 320, 50}; }
  static AdSizeSpec MediumRectangle() { return {Kind::Fixed, 300, 250}; }
  static AdSizeSpec IABBanner() { return {Kind::Fixed, 468, 60}; }
  static AdSizeSpec Leaderboard() { return {Kind::Fixed, 728, 90}; }
  static AdSizeSpec SmartBanner() { return {Kind::Smart, -1, 50}; }
  static AdSizeSpec AnchoredAdaptive(int widthDp) { return {Kind::AnchoredAdaptive, widthDp, 50}; }
};

enum class AdPosition { Top, Bottom };

struct AdapterStatus {
  bool ready = true;
  std::string description;
};

struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
  std::string ToString() const;
};

struct Reward {
  std::string type = "reward";
  double amount = 1;
};

}  // namespace sdk::ads
