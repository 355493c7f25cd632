#pragma once
// The state of one request, shared by its Request handle and, while it runs, the web
// service. Internal to engine::web.
#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/CompletionSource.h"
#include "engine/web/Request.h"

namespace engine::web {
class WebService;
}

namespace engine::web::detail {

struct Transfer {
  std::string method;
  std::string url;
  std::string body;
  HeaderList headers;
  double timeout = 0;
  int redirectLimit = 32;

  WebService* owner = nullptr;  // while running
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  bool sent = false;
  bool done = false;

  RequestResult result = RequestResult::InProgress;
  long status = 0;
  std::string statusLine;
  std::string error;
  HeaderList responseHeaders;
  std::string data;
  curl_off_t contentLength = -1;

  struct Waiter {
    CompletionSource<void> source;
    CancellationRegistration registration;
  };
  std::vector<Waiter> waiters;

  bool running() const { return easy != nullptr; }
  // Marks the request done with the outcome already set and resolves its awaits.
  void Finish();
  // Cancels every await (the request went away under them).
  void CancelWaiters();
};

}  // namespace engine::web::detail
