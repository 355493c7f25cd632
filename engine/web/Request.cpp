#include "engine/web/Request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/web/Transfer.h"
#include "engine/web/WebService.h"

namespace engine::web {

namespace detail {
void Transfer::Finish() {
  done = true;
  auto pending = std::move(waiters);
  waiters.clear();
  for (auto& w : pending) {
    w.registration.Dispose();
    w.source.TrySetResult();
  }
}

void Transfer::CancelWaiters() {
  auto pending = std::move(waiters);
  waiters.clear();
  for (auto& w : pending) {
    w.registration.Dispose();
    w.source.TrySetCanceled();
  }
}
}  // namespace detail

namespace {
const std::string kEmpty;
const HeaderList kNoHeaders;

bool IsToken(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || c == ':' || c == '(' || c == ')' || c == ',' || c == ';' || c == '"') return false;
  }
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos || s.find('\0') != std::string_view::npos; }

void AbortTransfer(detail::Transfer& t, const char* why) {
  if (!t.running()) return;
  t.owner->Release(t);
  t.result = RequestResult::ConnectionError;
  t.error = why;
  t.Finish();
}
}  // namespace

const char* RequestResultName(RequestResult r) {
  switch (r) {
    case RequestResult::InProgress: return "InProgress";
    case RequestResult::Success: return "Success";
    case RequestResult::ConnectionError: return "ConnectionError";
    case RequestResult::ProtocolError: return "ProtocolError";
    case RequestResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

Request::Request(std::string method, std::string url) : t_(std::make_shared<detail::Transfer>()) {
  t_->method = std::move(method);
  t_->url = std::move(url);
}

Request Request::Get(std::string url) { return Request("GET", std::move(url)); }
Request Request::Head(std::string url) { return Request("HEAD", std::move(url)); }

Request Request::Post(std::string url, std::string body) {
  Request r("POST", std::move(url));
  r.SetBody(std::move(body));
  return r;
}

Request Request::PostForm(std::string url, const QueryPairs& fields) {
  Request r = Post(std::move(url), BuildQuery(fields));
  r.SetRequestHeader("Content-Type", kFormContentType);
  return r;
}

Request Request::PostJson(std::string url, std::string json) {
  Request r = Post(std::move(url), std::move(json));
  r.SetRequestHeader("Content-Type", kJsonContentType);
  return r;
}

Request::~Request() { Dispose(); }

Request::Request(Request&& other) noexcept : t_(std::move(other.t_)) {}

Request& Request::operator=(Request&& other) noexcept {
  if (this != &other) {
    Dispose();
    t_ = std::move(other.t_);
  }
  return *this;
}

void Request::Dispose() {
  if (!t_) return;
  auto t = std::move(t_);
  if (t->running()) t->owner->Release(*t);
  t->CancelWaiters();
}

void Request::SetRequestHeader(std::string name, std::string value) {
  if (!t_ || t_->sent) {
    Console::LogError("web: a header can only be set before the request is sent");
    return;
  }
  if (!IsToken(name) || HasLineBreak(value)) {
    // The value may be a credential: never write it out.
    Console::LogError("web: refused a malformed request header" + (IsToken(name) ? " \"" + name + "\"" : std::string()));
    return;
  }
  t_->headers.push_back({std::move(name), std::move(value)});
}

void Request::SetMethod(std::string method) {
  if (!t_ || t_->sent) return;
  if (!IsToken(method)) {
    Console::LogError("web: refused a malformed request method");
    return;
  }
  t_->method = std::move(method);
}

void Request::SetBody(std::string bytes) {
  if (t_ && !t_->sent) t_->body = std::move(bytes);
}

void Request::SetTimeout(double seconds) {
  if (t_ && !t_->sent) t_->timeout = seconds;
}

void Request::SetRedirectLimit(int limit) {
  if (t_ && !t_->sent) t_->redirectLimit = std::max(0, limit);
}

bool Request::Send() {
  if (!t_ || t_->sent) return false;
  t_->sent = true;
  App* app = App::TryCurrent();
  if (!app) {
    Console::LogError("web: a request was sent with no App running");
    t_->result = RequestResult::ConnectionError;
    t_->error = "No App is running";
    t_->Finish();
    return false;
  }
  return app->Service<WebService>().Start(t_);
}

Task<void> Request::SendAsync(CancellationToken token) {
  if (!t_) return Task<void>::FromException(std::make_exception_ptr(std::logic_error("SendAsync on an empty request")));
  if (token.IsCancellationRequested()) {
    AbortTransfer(*t_, "Request aborted");
    return Task<void>::FromCanceled();
  }
  Send();
  detail::Transfer::Waiter waiter;
  Task<void> task = waiter.source.task();
  if (t_->done) {
    waiter.source.TrySetResult();
    return task;
  }
  std::weak_ptr<detail::Transfer> weak = t_;
  CompletionSource<void> source = waiter.source;
  waiter.registration = token.Register([weak, source]() mutable {
    source.TrySetCanceled();
    if (auto t = weak.lock()) AbortTransfer(*t, "Request aborted");
  });
  t_->waiters.push_back(std::move(waiter));
  return task;
}

void Request::Abort() {
  if (t_) AbortTransfer(*t_, "Request aborted");
}

const std::string& Request::method() const { return t_ ? t_->method : kEmpty; }
const std::string& Request::url() const { return t_ ? t_->url : kEmpty; }
bool Request::isSent() const { return t_ && t_->sent; }
bool Request::isDone() const { return t_ && t_->done; }
RequestResult Request::result() const { return t_ ? t_->result : RequestResult::InProgress; }
long Request::responseCode() const {
  if (!t_) return 0;
  if (t_->running()) {
    long code = 0;
    curl_easy_getinfo(t_->easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
  }
  return t_->status;
}
const std::string& Request::error() const { return t_ ? t_->error : kEmpty; }
const HeaderList& Request::responseHeaders() const { return t_ ? t_->responseHeaders : kNoHeaders; }
const std::string& Request::data() const { return t_ ? t_->data : kEmpty; }
uint64_t Request::downloadedBytes() const { return t_ ? t_->data.size() : 0; }

std::optional<std::string> Request::GetResponseHeader(std::string_view name) const {
  if (!t_) return std::nullopt;
  for (auto it = t_->responseHeaders.rbegin(); it != t_->responseHeaders.rend(); ++it) {
    if (it->name.size() == name.size() &&
        std::equal(name.begin(), name.end(), it->name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return it->value;
  }
  return std::nullopt;
}

float Request::downloadProgress() const {
  if (!t_ || !t_->sent) return 0;
  if (t_->done) return 1;
  const double received = static_cast<double>(t_->data.size());
  curl_off_t length = -1;
  if (t_->easy) curl_easy_getinfo(t_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length > 0) return static_cast<float>(std::min(received / static_cast<double>(length), 1.0));
  // No length: a curve that rises with every byte and never reaches 1 on its own.
  constexpr double kHalfway = 16384;
  return static_cast<float>(received / (received + kHalfway));
}

}  // namespace engine::web
