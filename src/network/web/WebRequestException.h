#pragma once
// The error an awaitable web call fails with: a cancel of the web request helper
// ("Canceled"), or an unsuccessful answer to one of the request helpers' awaitable posts,
// carrying what the request ended with.
#include <stdexcept>
#include <string>

#include "engine/web/Request.h"

namespace SvcModule::Network {

class WebRequestException : public std::runtime_error {
 public:
  explicit WebRequestException(const std::string& message) : std::runtime_error(message) {}
  // From a finished request that did not succeed; the message is its error text.
  explicit WebRequestException(const engine::web::Request& request)
      : std::runtime_error(request.error().empty() ? std::string("Request failed") : request.error()),
        result_(request.result()),
        responseCode_(request.responseCode()),
        text_(request.text()) {}

  engine::web::RequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }
  // The body of the answer, when one came.
  const std::string& text() const { return text_; }

 private:
  engine::web::RequestResult result_ = engine::web::RequestResult::ConnectionError;
  long responseCode_ = 0;
  std::string text_;
};

}  // namespace SvcModule::Network
