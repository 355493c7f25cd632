#include "src/account/sync/Backend.h"

#include "src/account/login/ResponseMessages.h"
#include "src/account/sync/MirrowenConfig.h"
#include "src/account/sync/ObjectExt.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/web/WebRequestHelper.h"

namespace account::sync {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  TransportSettings settings{&MirrowenConfig::TimeOutSec, &MirrowenConfig::Url};
  Backend::HeaderMap headersForJson{{"Content-Type", "application/json"}};
  Backend::HeaderMap headersForGzip{{"Content-Type", "application/x-www-form-urlencoded"}, {"Content-Encoding", "gzip"}};
};

State& S() {
  static State state;
  return state;
}

std::string Url(const char* path) { return S().settings.Url(path); }

}  // namespace

void Backend::EnsureSetUp() { S().settings.EnsureSetUp(); }
float Backend::timeOutSec() { return S().settings.timeOutSec(); }
const std::optional<std::string>& Backend::apiRootUrl() { return S().settings.apiRootUrl(); }
const Backend::HeaderMap& Backend::headersForJson() { return S().headersForJson; }
const Backend::HeaderMap& Backend::headersForGzip() { return S().headersForGzip; }
void Backend::ResetForTesting() { S() = State(); }

void Backend::SetHeaderForJson(const std::string& name, const std::string& value) {
  Debugger::Assert(!name.empty(), "Backend.SetHeaderForJson name instance is null or empty");
  BackendTransport::Put(S().headersForJson, name, value);
}
void Backend::SetHeaderForGzip(const std::string& name, const std::string& value) {
  Debugger::Assert(!name.empty(), "Backend.SetHeaderForGzip name instance is null or empty");
  BackendTransport::Put(S().headersForGzip, name, value);
}

engine::Task<std::optional<LoadDataIfNotEqualResult>> Backend::LoadDataIfNotEqual(std::string apiKey,
                                                                                  LoadDataIfNotEqualParam param) {
  EnsureSetUp();
  const std::string json = foundation::SimpleJsonConverter::Serialize(param);
  Debugger::Assert(!apiKey.empty(), "Backend.LoadDataIfNotEqual apiKey instance is null or empty");
  Debugger::Verbose("Mirrowen :: Backend :: LoadDataIfNotEqualParam param : " + json);
  SetHeaderForJson("apiKey", apiKey);
  return CallRestApi<LoadDataIfNotEqualResult>(Form::Json, Url("/LoadDataIfNotEqual"), json);
}

engine::Task<std::optional<UpdateDeviceIdResult>> Backend::UpdateDeviceId(std::string apiKey, UpdateDeviceIdParam param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.UpdateDeviceId apiKey instance is null or empty");
  const std::string json = foundation::SimpleJsonConverter::Serialize(param);
  Debugger::Verbose("Mirrowen :: Backend :: UpdateDevicId param : " + json);
  SetHeaderForJson("apiKey", apiKey);
  return CallRestApi<UpdateDeviceIdResult>(Form::Json, Url("/UpdateDeviceId"), json);
}

engine::Task<std::optional<ReplaceDataIfNotEqualResult>> Backend::ReplaceDataIfNotEqual(
    std::string apiKey, ReplaceDataIfNotEqualParam param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.ReplaceDataIfNotEqual apiKey instance is null or empty");
  Debugger::Verbose("<color=cyan>transform to uriForm : from ReplaceDataIfNotEqual</color>");
  const std::string form = ObjectExt::ToUriString(param);
  Debugger::Verbose("------------ after transform to uriForm");
  Debugger::Verbose("<color=cyan>Mirrowen :: Backend :: ReplaceDataIfNotEqual param : " + form + "</color>");
  SetHeaderForGzip("apiKey", apiKey);
  return CallRestApi<ReplaceDataIfNotEqualResult>(Form::Gzip, Url("/ReplaceDataIfNotEqual"), form);
}

engine::Task<std::optional<UpdateDataResult>> Backend::UpdateData(std::string apiKey, UpdateDataParam param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.UpdateData apiKey instance is null or empty");
  Debugger::Verbose("transform to uriForm : from UpdateData");
  const std::string form = ObjectExt::ToUriString(param);
  Debugger::Verbose("------------ after transform to uriForm");
  Debugger::Verbose("Mirrowen :: Backend :: UpdateData param : " + form);
  SetHeaderForGzip("apiKey", apiKey);
  return CallRestApi<UpdateDataResult>(Form::Gzip, Url("/UpdateData"), form);
}

engine::Task<std::optional<std::string>> Backend::Exchange(Form form, std::string apiUrl, std::string body) {
  using SvcModule::Network::WebRequestHelper;
  // The headers are taken now, in the step that wrote the key.
  const SvcModule::Network::RequestHeaders headers =
      BackendTransport::RequestHeaders(form == Form::Json ? S().headersForJson : S().headersForGzip);
  const float timeOutSec = S().settings.timeOutSec();
  engine::Task<SvcModule::Network::WebReply<std::string>> post =
      form == Form::Json ? WebRequestHelper::Post(apiUrl, body, timeOutSec, headers)
                         : WebRequestHelper::PostForGzip(apiUrl, body, timeOutSec, headers);
  const SvcModule::Network::WebReply<std::string> reply = co_await post;
  const std::string errorText = reply.error.text().value_or("");
  Debugger::Verbose("Mirrowen :: Backend :: apiUrl : " + apiUrl);
  if (form == Form::Json) Debugger::Verbose("Mirrowen :: Backend :: resultStr : " + reply.body.value_or(""));
  Debugger::Verbose("Mirrowen :: Backend :: error text : " + errorText);
  if (form == Form::Gzip) Debugger::Verbose("Mirrowen :: Backend :: resultStr : " + reply.body.value_or(""));
  // The shared rule: the words inside a player's save are data, not a verdict.
  co_return ResponseMessages::UsableBody("Mirrowen", reply);
}

}  // namespace account::sync
