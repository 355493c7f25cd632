#include "src/analytics/appsflyer/AppsFlyerAdRevenueHelper.h"

#include <cctype>
#include <exception>

#include "engine/task/CompletionSource.h"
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

// The request, in a coroutine nobody awaits; the caller awaits `answer`, which is settled
// however this ends, even when the app ends first and the engine frees this frame
// unresumed (the caller is then not left waiting on a task that can never complete).
engine::Task<void> Fetch(std::string address, engine::CompletionSource<ECPMCap> answer) {
  struct Settle {
    engine::CompletionSource<ECPMCap> source;
    ECPMCap cap;
    ~Settle() { source.TrySetResult(cap); }
  } settle{std::move(answer), {}};
  engine::web::Request request = engine::web::Request::Get(address);
  request.SetTimeout(AppsFlyerAdRevenueHelper::kTimeoutSeconds);
  try {
    co_await request.SendAsync();
  } catch (const std::exception& e) {
    settle.cap = Failed(e.what());
    co_return;
  }
  if (request.result() != engine::web::RequestResult::Success) {
    settle.cap = Failed(request.error());
    co_return;
  }
  const std::optional<double> cap = InvariantNumber::TryParse(request.text());
  settle.cap = ECPMCap{cap.has_value(), cap.value_or(0)};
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
    return engine::FromResult(Failed(e.what()));
  }
  engine::CompletionSource<ECPMCap> answer;
  Fetch(url() + data, answer).Forget();
  return answer.task();
}

}  // namespace analytics
