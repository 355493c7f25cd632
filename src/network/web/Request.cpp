#include "src/network/web/Request.h"

#include <memory>

#include "engine/core/Console.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"
#include "src/network/web/WebRequestException.h"

namespace SvcModule::Network {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using engine::web::RequestResult;

std::vector<std::pair<std::string, std::string>>& TempHeaders() {
  static std::vector<std::pair<std::string, std::string>> headers;
  return headers;
}

// A body or a form may carry what must not reach a log: only its shape is written.
std::string DescribeBytes(const Bytes& data) { return std::to_string(data.size()) + " bytes"; }

std::string DescribeForm(const Request::Form& form) {
  std::string text = "{";
  for (size_t i = 0; i < form.size(); ++i) text += (i ? ", " : "") + form[i].first;
  return text + "}";
}

std::string ForLog(const std::string& url) { return engine::web::UrlForLog(url); }

engine::RoutineHandle RunOnTaskRunner(engine::Routine routine) {
  return foundation::TaskRunner::Instance().Run(std::move(routine));
}

}  // namespace

void Request::SetHeader(const std::string& name, const std::string& value) {
  Debugger::Assert(!name.empty(), "Request.SetHeader name instance is null or empty");
  Debugger::Assert(!value.empty(), "Request.SetHeader value instance is null or empty");
  for (const auto& waiting : TempHeaders()) {
    if (waiting.first == name) {
      Debugger::LogError("Request.SetHeader: the header " + name + " is already waiting; its first value stays");
      return;
    }
  }
  TempHeaders().emplace_back(name, value);
}

engine::RoutineHandle Request::GET(const std::string& url, Callback callback) {
  Debugger::Log("Request.Get url : " + ForLog(url));
  return RunOnTaskRunner(WaitForRequestGet(url, std::move(callback)));
}

engine::RoutineHandle Request::PUT(const std::string& url, const Bytes& data, Callback callback) {
  Debugger::Log("Request.Put url : " + ForLog(url));
  Debugger::Log("Request.Put data : " + DescribeBytes(data));
  return RunOnTaskRunner(WaitForRequestPut(url, "PUT", data, std::move(callback)));
}

engine::RoutineHandle Request::PUT(const std::string& url, const std::string& method, const Bytes& data,
                                   Callback callback) {
  Debugger::Log("Request.Put(" + method + ") url : " + ForLog(url));
  Debugger::Log("Request.Put(" + method + ") data : " + DescribeBytes(data));
  return RunOnTaskRunner(WaitForRequestPut(url, method, data, std::move(callback)));
}

engine::RoutineHandle Request::POST(const std::string& url, const Form& form, Callback callback) {
  Debugger::Log("Request.Post url : " + ForLog(url));
  Debugger::Log("Request.Post form: " + DescribeForm(form));
  return RunOnTaskRunner(WaitForRequestPost(url, form, std::move(callback)));
}

engine::Task<std::string> Request::PostAsync(const std::string& url, const Form& form) {
  Debugger::Verbose("Request.PostAsync url : " + ForLog(url));
  return WaitForRequestPostAsyncInternal(engine::web::Request::PostForm(url, form));
}

engine::Task<std::string> Request::PostAsync(const std::string& url, const std::string& postData) {
  Debugger::Verbose("Request.PostAsync url : " + ForLog(url));
  engine::web::Request request = engine::web::Request::Post(url, postData);
  request.SetTimeout(JsonPostTimeoutSeconds);
  request.SetRequestHeader("Content-Type", engine::web::Request::kJsonContentType);
  return WaitForRequestPostAsyncInternal(std::move(request));
}

std::vector<std::pair<std::string, std::string>> Request::PendingHeaders() { return TempHeaders(); }

void Request::ResetForTesting() { TempHeaders().clear(); }

void Request::ApplyTempHeaders(engine::web::Request& request) {
  auto& waiting = TempHeaders();
  for (const auto& [name, value] : waiting) request.SetRequestHeader(name, value);
  waiting.clear();
}

engine::Routine Request::WaitForRequestGet(std::string url, Callback callback) {
  engine::web::Request request = engine::web::Request::Get(url);
  ApplyTempHeaders(request);
  engine::Routine wait = WaitForRequest(std::move(request), "Request::GET success!", std::move(callback));
  co_await wait;
}

engine::Routine Request::WaitForRequestPut(std::string url, std::string method, Bytes data, Callback callback) {
  engine::web::Request request("PUT", url);
  request.SetBody(std::string(data.begin(), data.end()));
  ApplyTempHeaders(request);
  request.SetMethod(method);
  engine::Routine wait = WaitForRequest(std::move(request), "Request::PUT success!", std::move(callback));
  co_await wait;
}

engine::Routine Request::WaitForRequestPost(std::string url, Form form, Callback callback) {
  engine::web::Request request = engine::web::Request::PostForm(url, form);
  ApplyTempHeaders(request);
  engine::Routine wait = WaitForRequest(std::move(request), "Form upload complete!", std::move(callback));
  co_await wait;
}

// The request lives in this frame: a routine stopped before the end releases (and so
// aborts) it with the frame.
engine::Routine Request::WaitForRequest(engine::web::Request request, const char* successText, Callback callback) {
  request.Send();
  while (!request.isDone()) co_await engine::NextFrame();
  if (request.result() == RequestResult::ConnectionError) {
    Debugger::LogError(request.error());
  } else {
    Debugger::Log(successText);
    if (callback) callback(request.text());
  }
  request.Dispose();
}

engine::Task<std::string> Request::WaitForRequestPostAsyncInternal(engine::web::Request request) {
  ApplyTempHeaders(request);
  engine::Console::Log("<color=red>send</color>");
  auto www = std::make_shared<engine::web::Request>(std::move(request));
  engine::Task<void> sent = www->SendAsync();
  co_await sent;
  if (www->result() != RequestResult::Success) throw WebRequestException(*www);
  engine::Console::Log("<color=red>sended</color>");
  co_return www->text();
}

}  // namespace SvcModule::Network
