#include "src/platform/StoreTypeExtensions.h"

#include <algorithm>
#include <cctype>

#include "src/foundation/core/Debugger.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Find(const std::map<StoreType, std::string>& table, StoreType type) {
  auto it = table.find(type);
  return it == table.end() ? std::string() : it->second;
}

StoreType Lookup(const std::map<StoreType, std::string>& table, const std::string& text, const char* what) {
  for (auto& [type, name] : table)
    if (SameIgnoringCase(name, text)) return type;
  Debugger::Assert(false, std::string(what) + text + ". It may perform actions that are not appropriate for the current store");
  return StoreType::None;
}

}  // namespace

const char* StoreTypeName(StoreType type) {
  switch (type) {
    case StoreType::None: return "None";
    case StoreType::AppleStore: return "AppleStore";
    case StoreType::GoogleStore: return "GoogleStore";
    case StoreType::AmazonStore: return "AmazonStore";
    case StoreType::MacAppStore: return "MacAppStore";
    case StoreType::WindowsStore: return "WindowsStore";
    case StoreType::WindowsStandAlone: return "WindowsStandAlone";
    case StoreType::LinuxStandAlone: return "LinuxStandAlone";
  }
  return "";
}

const std::map<StoreType, std::string>& StoreTypeExtensions::storeLabels() {
  static const std::map<StoreType, std::string> labels{
      {StoreType::None, "none"},       {StoreType::AppleStore, "ios"},     {StoreType::GoogleStore, "android"},
      {StoreType::AmazonStore, "amazon"}, {StoreType::MacAppStore, "macosx"}, {StoreType::WindowsStore, "windows"},
      {StoreType::WindowsStandAlone, "windowsstandalone"}, {StoreType::LinuxStandAlone, "linux"}};
  return labels;
}

const std::map<StoreType, std::string>& StoreTypeExtensions::storeAbbr() {
  static const std::map<StoreType, std::string> abbr{
      {StoreType::None, "none"},   {StoreType::AppleStore, "ap"},  {StoreType::GoogleStore, "go"},
      {StoreType::AmazonStore, "am"}, {StoreType::MacAppStore, "ma"}, {StoreType::WindowsStore, "ms"},
      {StoreType::WindowsStandAlone, "windowsstandalone"}, {StoreType::LinuxStandAlone, "linux"}};
  return abbr;
}

std::string StoreTypeExtensions::ToLabel(StoreType type) { return Find(storeLabels(), type); }
std::string StoreTypeExtensions::ToAbbr(StoreType type) { return Find(storeAbbr(), type); }
StoreType StoreTypeExtensions::FromLabel(const std::string& label) { return Lookup(storeLabels(), label, "Unknown StoreLabel: "); }
StoreType StoreTypeExtensions::FromAbbr(const std::string& abbr) { return Lookup(storeAbbr(), abbr, "Unknown StoreAbbr: "); }

}  // namespace platform
