#include "src/account/login/Backend.h"

#include <utility>

#include "src/account/login/ResponseMessages.h"
#include "src/account/login/VantorConfig.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/network/web/WebRequestHelper.h"

namespace account {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct State {
  bool setUp = false;
  float timeOutSec = 15.0f;
  std::optional<std::string> loginApiRootUrl;
  std::optional<std::string> socialApiRootUrl;
  std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
};

State& S() {
  static State state;
  return state;
}

std::string Root(const std::optional<std::string>& root) { return root ? *root : std::string(); }

}  // namespace

void Backend::EnsureSetUp() {
  State& s = S();
  if (s.setUp) return;
  s.setUp = true;
  const auto& config = VantorConfig::Config();
  s.timeOutSec = config ? static_cast<float>(config->timeOutSec) : 15.0f;
  s.loginApiRootUrl = config ? std::optional<std::string>(config->loginUrl) : std::nullopt;
  s.socialApiRootUrl = config ? std::optional<std::string>(config->socialUrl) : std::nullopt;
}

float Backend::timeOutSec() {
  EnsureSetUp();
  return S().timeOutSec;
}
const std::optional<std::string>& Backend::loginApiRootUrl() {
  EnsureSetUp();
  return S().loginApiRootUrl;
}
const std::optional<std::string>& Backend::socialApiRootUrl() {
  EnsureSetUp();
  return S().socialApiRootUrl;
}
const std::map<std::string, std::string>& Backend::headers() { return S().headers; }

void Backend::SetHeader(const std::string& name, const std::string& value) {
  Debugger::Assert(!name.empty(), "Backend.SetHeader name instance is null or empty");
  Debugger::Assert(!value.empty(), "Backend.SetHeader value instance is null or empty");
  S().headers[name] = value;
}

void Backend::ResetForTesting() { S() = State(); }

engine::Task<std::optional<CreateIdResponse>> Backend::CreateId() {
  EnsureSetUp();
  return CallRestApi<CreateIdResponse>(Root(S().loginApiRootUrl) + "/CreateId", "");
}

engine::Task<std::optional<LoginResponse>> Backend::Login(std::optional<LoginParam> param) {
  EnsureSetUp();
  Debugger::Assert(param.has_value(), "Backend.Login param instance is null");
  const std::string body = param ? foundation::SimpleJsonConverter::Serialize(*param) : std::string();
  return CallRestApi<LoginResponse>(Root(S().loginApiRootUrl) + "/Login", body);
}

engine::Task<std::optional<DeleteIdResponse>> Backend::DeleteId(std::string apiKey, std::optional<DeleteIdParam> proof) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.DeleteId apiKey instance null or empty");
  const std::string body = proof ? foundation::SimpleJsonConverter::Serialize(*proof) : std::string();
  SetHeader("apiKey", apiKey);
  return CallRestApi<DeleteIdResponse>(Root(S().loginApiRootUrl) + "/DeleteId", body);
}

engine::Task<std::optional<GetSocialIdResponse>> Backend::GetSocialId(std::string apiKey,
                                                                      std::optional<GetSocialIdParam> param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.GetSocialId apiKey instance is null or empty");
  Debugger::Assert(param.has_value(), "Backend.GetSocialId param instance is null");
  const std::string body = param ? foundation::SimpleJsonConverter::Serialize(*param) : std::string();
  SetHeader("apiKey", apiKey);
  return CallRestApi<GetSocialIdResponse>(Root(S().socialApiRootUrl) + "/GetSocialId", body);
}

engine::Task<std::optional<LinkSocialIdResponse>> Backend::LinkSocialId(std::string apiKey,
                                                                        std::optional<LinkSocialIdParam> param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.LinkSocialId apiKey instance is null or empty");
  Debugger::Assert(param.has_value(), "Backend LinkSocialId param instance is null");
  const std::string body = param ? foundation::SimpleJsonConverter::Serialize(*param) : std::string();
  SetHeader("apiKey", apiKey);
  return CallRestApi<LinkSocialIdResponse>(Root(S().socialApiRootUrl) + "/LinkSocialId", body);
}

engine::Task<std::optional<UnlinkSocialIdResponse>> Backend::UnlinkSocialId(std::string apiKey,
                                                                            std::optional<UnlinkSocialIdParam> param) {
  EnsureSetUp();
  Debugger::Assert(!apiKey.empty(), "Backend.UnlinkSocialId apiKey instance is null or empty");
  Debugger::Assert(param.has_value(), "Backend.UnlinkSocialId param is null");
  const std::string body = param ? foundation::SimpleJsonConverter::Serialize(*param) : std::string();
  SetHeader("apiKey", apiKey);
  return CallRestApi<UnlinkSocialIdResponse>(Root(S().socialApiRootUrl) + "/UnlinkSocialId", body);
}

engine::Task<std::optional<std::string>> Backend::Exchange(std::string apiUrl, std::string paramJsonStr) {
  // The body is not logged: it can carry the account password or a sign-in token.
  Debugger::Log("Vantor :: Backend :: apiUrl : " + apiUrl);
  Debugger::Assert(!apiUrl.empty(), "Backend.CallRestApi apiURL instance is null or empty");
  // The headers are taken now, in the step that wrote the key.
  SvcModule::Network::RequestHeaders headers;
  for (const auto& [name, value] : S().headers) headers.push_back({name, value});
  engine::Task<SvcModule::Network::WebReply<std::string>> post =
      SvcModule::Network::WebRequestHelper::Post(apiUrl, paramJsonStr, S().timeOutSec, headers);
  const SvcModule::Network::WebReply<std::string> reply = co_await post;
  co_return ResponseMessages::UsableBody("Vantor", reply);
}

void Backend::ReportUnreadable(const std::string& apiUrl, const std::exception& error) {
  // A reader's own text may quote the piece it refused, and a cut-short reply can hold a
  // password there: only the place is told.
  std::string why = error.what();
  if (const auto* read = dynamic_cast<const foundation::JsonReadError*>(&error)) why = "not valid JSON at " + read->Where();
  Debugger::Assert(false, apiUrl + " ::fail deserialize : " + why);
}

}  // namespace account
