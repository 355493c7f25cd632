#include "src/network/cipher/TollaryRequest.h"

#include <chrono>

#include "engine/core/ExceptionText.h"
#include "engine/web/Request.h"
#include "engine/web/UrlEscape.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/cipher/Encryptor.h"
#include "src/network/web/WebRequestException.h"
#include "src/platform/AsyncUtility.h"

namespace SvcModule::Network {
namespace {
using SvcPlatform::Diagnostics::Debugger;
}  // namespace

engine::Task<std::string> TollaryRequest::GetAsync(std::string url, std::optional<Parameters> parameter) {
  Debugger::Verbose("TollaryRequest.Get url : " + url);
  Debugger::Assert(!url.empty(), "TollaryRequest.GetAsync url instance is null or empty");
  Debugger::Assert(parameter.has_value(), "TollaryRequest.GetAsync parameter instance is null");
  engine::Task<std::string> answer = WaitForRequestGet(url + GetParameter(parameter));
  co_return co_await answer;
}

std::string TollaryRequest::GetParameter(const std::optional<Parameters>& dictionary) {
  Debugger::Assert(dictionary.has_value(), "TollaryRequest.GetParameter dictionary instance is null");
  if (!dictionary || dictionary->empty()) return "";
  const auto start = std::chrono::steady_clock::now();
  std::string query;
  for (const auto& [key, value] : *dictionary) {
    if (!query.empty()) query += "&";
    query += key + "=" + value;
  }
  std::string escaped;
  try {
    escaped = engine::web::UrlEscape(Encryptor::Encrypt(query));
  } catch (const std::exception& e) {
    Debugger::Error(std::string("TollaryRequest.GetParameter: ") + e.what());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Debugger::Verbose("TollaryRequest.GetParameter: " + platform::AsyncUtility::FormatSpan(seconds));
  return escaped;
}

engine::Task<std::string> TollaryRequest::WaitForRequestGet(std::string url) {
  Debugger::Assert(!url.empty(), "TollaryRequest.WaitForRequestGet url instance is null or empty");
  try {
    engine::web::Request request = engine::web::Request::Get(url);
    engine::Task<void> sent = request.SendAsync();
    co_await sent;
    if (request.result() == engine::web::RequestResult::Success) co_return DecryptResponse(request.text());
    Debugger::Error(request.error());
  } catch (const WebRequestException& e) {
    Debugger::Verbose(e.what());
  } catch (...) {
    Debugger::Error("WaitForRequestGet. Exception : " + engine::DescribeException(std::current_exception()));
  }
  co_return std::string();
}

std::string TollaryRequest::DecryptResponse(const std::string& responseText) {
  Debugger::Assert(!responseText.empty(), "TollaryRequest.DecryptResponse responseText is null or empty");
  try {
    std::string text = Encryptor::Decrypt(responseText);
    Debugger::Verbose("TollaryRequest.decrypted : " + text);
    return text;
  } catch (const std::exception& e) {
    Debugger::Error("TollaryRequest.decrypt Fail.. text : " + responseText + ", exception: " + e.what());
  }
  return "";
}

}  // namespace SvcModule::Network
