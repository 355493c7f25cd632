#include "src/analytics/appsflyer/AppsFlyerAdRevenueHelper.h"

#include <cctype>
#include <exception>

#include "engine/web/Request.h"
#include "engine/web/UrlEscape.h"
#include "src/analytics/InvariantNumber.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/cipher/Encryptor.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/native/NativeInterface.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

const char* PlatformText(platform::StoreType store) {
  switch (store) {
    case platform::StoreType::AppleStore: return "ios";
    case platform::StoreType::GoogleStore: return "android";
    case platform::StoreType::AmazonStore: return "amazon";
    default: return "none";
  }
}

ECPMCap Failed(const std::string& error) {
  Debugger::Error("Failed to retrieve ECPMCap " + error);
  return {};
}

}  // namespace

std::string AppsFlyerAdRevenueHelper::url() {
  std::string root = SvcModule::ConfigurationSystem::Configuration::Get(UrlSettingKey, "");
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root + kPathAndQuery;
}

std::string AppsFlyerAdRevenueHelper::MakeQuery(const std::string& adType) {
  return std::string("platform=") + PlatformText(platform::PlatformContext::storeType()) + "&adtype=" + Lower(adType) +
         "&geo=" + Lower(platform::NativeInterface::GetCurrentLocaleID());
}

engine::Task<ECPMCap> AppsFlyerAdRevenueHelper::GetECPMCap(std::string adType) {
  const std::string query = MakeQuery(adType);
  Debugger::Verbose("GetECPMCap params " + query);
  std::string data;
  try {
    data = engine::web::UrlEscape(SvcModule::Network::Encryptor::Encrypt(query));
  } catch (const std::exception& e) {
    co_return Failed(e.what());
  }
  engine::web::Request request = engine::web::Request::Get(url() + data);
  request.SetTimeout(kTimeoutSeconds);
  try {
    co_await request.SendAsync();
  } catch (const std::exception& e) {
    co_return Failed(e.what());
  }
  if (request.result() != engine::web::RequestResult::Success) co_return Failed(request.error());
  const std::optional<double> cap = InvariantNumber::TryParse(request.text());
  co_return ECPMCap{cap.has_value(), cap.value_or(0)};
}

}  // namespace analytics
