#include "src/platform/storeupdate/SvcServerVersionSuggestionsGetter.h"

#include "engine/core/ExceptionText.h"
#include "engine/web/Request.h"
#include "src/foundation/core/Configuration.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/JsonReader.h"
#include "src/platform/ApplicationUtil.h"

namespace SvcModule::StoreUpdateSvcServer {
namespace {

using ConfigurationSystem::Configuration;
using StoreUpdateBase::VersionSuggestion;
using SvcPlatform::Diagnostics::Debugger;

// Without settings the service is looked for on this machine, where the loopback peer serves it.
constexpr const char* kDefaultApiRoot = "http://127.0.0.1:8480";
constexpr const char* kDefaultTestRoot = "http://127.0.0.1:8480/test";

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::optional<std::string> OptionalText(const foundation::Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string SvcServerVersionSuggestionsGetter::ApiUrl() {
  return Configuration::Get(ApiRootKey, kDefaultApiRoot) + ApiPath;
}

std::string SvcServerVersionSuggestionsGetter::TestServerUrl() {
  return Configuration::Get(TestRootKey, kDefaultTestRoot) + ApiPath;
}

std::vector<VersionSuggestion> SvcServerVersionSuggestionsGetter::Parse(const std::string& body) {
  const foundation::Json list = foundation::JsonReader::Parse(body);
  if (!list.is_array()) throw foundation::JsonSerializationException("the body is not a JSON array");
  std::vector<VersionSuggestion> out;
  for (const auto& o : list) {
    if (!o.is_object()) throw foundation::JsonSerializationException("an item of the array is not an object");
    VersionSuggestion s;
    s.version = OptionalText(o, "version");
    foundation::JsonReadMember(o, "versionCode", s.versionCode);
    foundation::JsonReadMember(o, "priority", s.priority);
    s.message = OptionalText(o, "message");
    out.push_back(std::move(s));
  }
  return out;
}

engine::Task<std::vector<VersionSuggestion>> SvcServerVersionSuggestionsGetter::Get(
    engine::CancellationToken cancellation) {
  if (!cache.empty()) co_return cache;
  engine::Task<bool> useTestTask = Configuration::GetAsync<bool>(UseTestServerKey, false);
  const bool useTest = co_await useTestTask;
  const std::string url = (useTest ? TestServerUrl() : ApiUrl()) + platform::ApplicationUtil::AppName();
  Debugger::Verbose("SvcServer url : " + url);
  std::string body;
  try {
    engine::web::Request request = engine::web::Request::Get(url);
    engine::Task<void> sent = request.SendAsync(cancellation);
    co_await sent;
    if (request.result() != engine::web::RequestResult::Success) co_return std::vector<VersionSuggestion>{};
    body = request.text();
  } catch (...) {
    Debugger::Error(engine::DescribeException(std::current_exception()));
    co_return cache;
  }
  if (IsBlank(body)) co_return cache;
  try {
    cache = Parse(body);
  } catch (...) {
    Debugger::Error("json 파싱에 실패했습니다 : " + body);
    Debugger::Error(engine::DescribeException(std::current_exception()));
  }
  co_return cache;
}

}  // namespace SvcModule::StoreUpdateSvcServer
