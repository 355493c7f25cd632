#include "src/store/ads/AppsFlyerAdRevenueHelper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>

#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/cipher/TollaryRequest.h"
#include "src/network/web/WebRequestHelper.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/native/NativeInterface.h"

namespace Tollary::Promotion {
namespace {

using SvcPlatform::Diagnostics::Debugger;

// Without the setting the service is looked for on this machine, where the loopback peer serves it.
constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8480";

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string PlatformName() {
  switch (platform::PlatformContext::storeType()) {
    case platform::StoreType::AppleStore: return "ios";
    case platform::StoreType::GoogleStore: return "android";
    case platform::StoreType::AmazonStore: return "amazon";
    default: return "none";
  }
}

std::optional<double> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin || *end != '\0') return std::nullopt;
  return v;
}

}  // namespace

engine::Task<std::optional<double>> AppsFlyerAdRevenueHelper::GetECPMCap(std::string adType) {
  using namespace SvcModule::Network;
  std::string url;
  try {
    const std::string base = SvcModule::ConfigurationSystem::Configuration::Get(BaseUrlConfigKey, kDefaultBaseUrl);
    const std::string lowered = Lower(adType);
    const std::string data = TollaryRequest::GetParameter(TollaryRequest::Parameters{
        {"platform", PlatformName()}, {"adtype", lowered}, {"geo", Lower(platform::NativeInterface::GetCurrentLocaleID())}});
    if (data.empty()) co_return std::nullopt;
    url = base + Path + data;
  } catch (const std::exception& e) {
    Debugger::Error(std::string("Failed to retrieve ECPMCap ") + e.what());
    co_return std::nullopt;
  }
  WebReply<std::string> reply;
  try {
    auto request = WebRequestHelper::Get(url, kTimeoutSeconds);
    reply = co_await request;
  } catch (const std::exception& e) {
    Debugger::Error(std::string("Failed to retrieve ECPMCap ") + e.what());
    co_return std::nullopt;
  }
  if (reply.error.text() || !reply.body) {
    Debugger::Error("Failed to retrieve ECPMCap " + reply.error.text().value_or("no body"));
    co_return std::nullopt;
  }
  co_return ParseNumber(*reply.body);
}

}  // namespace Tollary::Promotion
