#include "src/account/gift/Backend.h"

#include "src/account/gift/BellhavenConfig.h"
#include "src/account/login/ResponseMessages.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/web/WebRequestHelper.h"

namespace account::gift {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  TransportSettings settings{&BellhavenConfig::TimeOutSec, &BellhavenConfig::Url};
  Backend::HeaderMap headers{{"Content-Type", "application/json"}};
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void Backend::EnsureSetUp() { S().settings.EnsureSetUp(); }
float Backend::timeOutSec() { return S().settings.timeOutSec(); }
const std::optional<std::string>& Backend::apiRootUrl() { return S().settings.apiRootUrl(); }
const Backend::HeaderMap& Backend::headers() { return S().headers; }
void Backend::ResetForTesting() { S() = State(); }

std::string Backend::Url(const char* path) { return S().settings.Url(path); }

void Backend::SetHeader(const std::string& name, const std::string& value) {
  Debugger::Assert(!name.empty(), "Backend.SetHeader name instance is null or empty");
  BackendTransport::Put(S().headers, name, value);
}

engine::Task<std::optional<LoadItemsResult>> Backend::LoadItems(std::string apiKey) {
  EnsureSetUp();
  Debugger::Verbose("Bellhaven :: Backend :: LoadItems");
  SetHeader("apiKey", apiKey);
  return CallRestApi<LoadItemsResult>(Url("/LoadItems"), "");
}

engine::Task<std::optional<ReceiveItemsResult>> Backend::ReceiveItems(std::string apiKey, ReceiveItemsParam param) {
  EnsureSetUp();
  const std::string json = foundation::SimpleJsonConverter::Serialize(param);
  Debugger::Verbose("Bellhaven :: Backend :: ReceiveItems param : " + json);
  SetHeader("apiKey", apiKey);
  return CallRestApi<ReceiveItemsResult>(Url("/ReceiveItems"), json);
}

engine::Task<std::optional<ReceiveMultipleItemsResult>> Backend::ReceiveMultipleItems(std::string apiKey,
                                                                                      ReceiveMultipleItemsParam param) {
  EnsureSetUp();
  const std::string json = foundation::SimpleJsonConverter::Serialize(param);
  Debugger::Verbose("Bellhaven :: Backend :: ReceiveMultipleItems param : " + json);
  SetHeader("apiKey", apiKey);
  return CallRestApi<ReceiveMultipleItemsResult>(Url("/ReceiveMultipleItems"), json);
}

engine::Task<std::optional<std::string>> Backend::Exchange(std::string apiUrl, std::string paramJsonStr) {
  using SvcModule::Network::WebRequestHelper;
  if (S().settings.apiRootUrl().value_or("").empty()) {
    Debugger::Error("Bellhaven :: Backend :: no root url in the settings : " + apiUrl);
    co_return std::nullopt;
  }
  // The headers are taken now, in the step that wrote the key.
  engine::Task<SvcModule::Network::WebReply<std::string>> post = WebRequestHelper::Post(
      apiUrl, paramJsonStr, S().settings.timeOutSec(), BackendTransport::RequestHeaders(S().headers));
  const SvcModule::Network::WebReply<std::string> reply = co_await post;
  const std::string errorText = reply.error.text().value_or("");
  Debugger::Verbose("Bellhaven :: Backend :: apiUrl : " + apiUrl);
  Debugger::Verbose("Bellhaven :: Backend :: error text : " + errorText);
  Debugger::Verbose("Bellhaven :: Backend :: resultStr : " + reply.body.value_or(""));
  co_return ResponseMessages::UsableBody("Bellhaven", reply);
}

}  // namespace account::gift
