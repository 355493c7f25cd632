#include "src/account/BackendTransport.h"

#include "src/foundation/core/Debugger.h"

namespace account {

void TransportSettings::EnsureSetUp() {
  if (setUp_) return;
  setUp_ = true;
  timeOutSec_ = static_cast<float>(timeOutSecOf_());
  apiRootUrl_ = urlOf_();
}

float TransportSettings::timeOutSec() {
  EnsureSetUp();
  return timeOutSec_;
}

const std::optional<std::string>& TransportSettings::apiRootUrl() {
  EnsureSetUp();
  return apiRootUrl_;
}

std::string TransportSettings::Url(const char* path) { return apiRootUrl().value_or("") + path; }

void BackendTransport::Put(HeaderMap& headers, const std::string& name, const std::string& value) {
  for (auto& [n, v] : headers)
    if (n == name) {
      v = value;
      return;
    }
  headers.emplace_back(name, value);
}

SvcModule::Network::RequestHeaders BackendTransport::RequestHeaders(const HeaderMap& headers) {
  SvcModule::Network::RequestHeaders copy;
  for (const auto& [name, value] : headers) copy.push_back({name, value});
  return copy;
}

void BackendTransport::ReportUnreadable(const std::string& apiUrl, const std::exception& error) {
  SvcPlatform::Diagnostics::Debugger::Assert(false, apiUrl + "::fail deserialize : " + error.what());
}

}  // namespace account
