#pragma once
// One HTTP request on the App's web service (libcurl's multi interface, pumped once a
// frame on the main loop; no thread per request). Main thread only.
//
//   web::Request req = web::Request::Post(url, body);
//   req.SetRequestHeader("Content-Type", "text/plain");
//   co_await req.SendAsync(token);       // or Send() and poll isDone() each frame
//   if (req.result() == web::RequestResult::Success) Use(req.text());
//
// A Request owns its transfer: destroying it (or Dispose) aborts a transfer that has not
// finished and closes its connection. No log line carries a query, body or header value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/web/Uri.h"

namespace engine::web {

enum class RequestResult {
  InProgress,           // not sent yet, or still running
  Success,              // an answer with a status below 400
  ConnectionError,      // no usable answer: refused, unresolved, lost, timed out, aborted
  ProtocolError,        // an answer with status 400 or above (its body and headers are kept)
  DataProcessingError,  // an answer whose body could not be taken in
};
const char* RequestResultName(RequestResult r);

struct Header {
  std::string name;
  std::string value;
};
using HeaderList = std::vector<Header>;

namespace detail {
struct Transfer;
}

class Request {
 public:
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
  static constexpr const char* kJsonContentType = "application/json";

  Request() = default;  // empty: Send fails
  Request(std::string method, std::string url);
  static Request Get(std::string url);
  static Request Head(std::string url);
  // A POST of exactly `body` (none when empty). Without a Content-Type header of the
  // caller's, a body goes as application/octet-stream.
  static Request Post(std::string url, std::string body = {});
  // A POST of the fields as an escaped URL form.
  static Request PostForm(std::string url, const QueryPairs& fields);
  // A POST of a JSON text.
  static Request PostJson(std::string url, std::string json);

  ~Request();
  Request(Request&& other) noexcept;
  Request& operator=(Request&& other) noexcept;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Before Send. Headers go out in the order they were set; a name or value holding a
  // line break is refused (logged without its value).
  void SetRequestHeader(std::string name, std::string value);
  void SetMethod(std::string method);
  void SetBody(std::string bytes);
  // Ends the whole request after `seconds`, whatever its progress (a connection error).
  // 0 or less: no limit, the default.
  void SetTimeout(double seconds);
  void SetRedirectLimit(int limit);  // 0: redirects are answers; default 32

  // Starts the transfer. False (and the request done with a connection error) when it
  // cannot start; false without effect when it was sent already or is empty.
  bool Send();
  // Sends when not sent yet; completes on the main loop when the request is done. A
  // cancel aborts the request and cancels the task (the await throws
  // OperationCanceledException). A request released while awaited cancels it too.
  Task<void> SendAsync(CancellationToken token = {});
  // Ends a running transfer now: done, a connection error "Request aborted".
  void Abort();
  // Releases the transfer now (as the destructor does); the request reads as empty after.
  void Dispose();

  bool valid() const { return static_cast<bool>(t_); }
  const std::string& method() const;
  const std::string& url() const;
  bool isSent() const;
  bool isDone() const;
  RequestResult result() const;
  // Received bytes over the announced length; without a length it still rises with every
  // chunk and stays below 1 until the request is done. 1 once done.
  float downloadProgress() const;
  uint64_t downloadedBytes() const;
  long responseCode() const;  // 0 until an answer has come
  // Empty on success; else a short fixed text ("HTTP/1.1 401 Unauthorized", "Cannot
  // connect to destination host", "Request timeout", ...), never a URL or a value.
  const std::string& error() const;
  const HeaderList& responseHeaders() const;
  // The last header of that name, any case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const std::string& data() const;  // the body's bytes
  const std::string& text() const { return data(); }

 private:
  std::shared_ptr<detail::Transfer> t_;
};

}  // namespace engine::web
