#pragma once
// A plain HTTP client beside the web request helper: no time-out of its own, no ids, no
// stop. GET, PUT (any verb) and URL-form POST run as routines on the shared task runner
// and hand the answer text to a callback; two awaitable POSTs (URL form or JSON) complete
// with the answer text. Headers set with SetHeader wait for the next request of this
// class, which takes them all. Logged URLs leave out their query. Main thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "engine/web/Request.h"
#include "engine/web/Uri.h"
#include "src/network/web/WebReply.h"

namespace SvcModule::Network {

class Request {
 public:
  using Callback = std::function<void(const std::string&)>;
  // Field name and value, in the order they are sent.
  using Form = engine::web::QueryPairs;

  static constexpr double JsonPostTimeoutSeconds = 15;

  // Both texts must be non-empty (an assert that only logs). A name that is already
  // waiting is refused with a logged error and keeps its first value.
  static void SetHeader(const std::string& name, const std::string& value);

  // Any answer, error statuses included, goes to `callback`; a transfer that got no
  // answer logs its error and leaves the callback out.
  static engine::RoutineHandle GET(const std::string& url, Callback callback);
  static engine::RoutineHandle PUT(const std::string& url, const Bytes& data, Callback callback);
  static engine::RoutineHandle PUT(const std::string& url, const std::string& method, const Bytes& data,
                                   Callback callback);
  static engine::RoutineHandle POST(const std::string& url, const Form& form, Callback callback);

  // Fail with WebRequestException unless the request succeeded. The form post waits as
  // long as the server takes; the JSON post ends the whole request after 15 s.
  static engine::Task<std::string> PostAsync(const std::string& url, const Form& form);
  static engine::Task<std::string> PostAsync(const std::string& url, const std::string& postData);

  // The headers waiting for the next request, in the order they were set.
  static std::vector<std::pair<std::string, std::string>> PendingHeaders();
  static void ResetForTesting();

 private:
  static engine::Routine WaitForRequestGet(std::string url, Callback callback);
  static engine::Routine WaitForRequestPut(std::string url, std::string method, Bytes data, Callback callback);
  static engine::Routine WaitForRequestPost(std::string url, Form form, Callback callback);
  static engine::Routine WaitForRequest(engine::web::Request request, const char* successText, Callback callback);
  static engine::Task<std::string> WaitForRequestPostAsyncInternal(engine::web::Request request);
  static void ApplyTempHeaders(engine::web::Request& request);
};

}  // namespace SvcModule::Network
