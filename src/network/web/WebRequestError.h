#pragma once
// The outcome half of every result the web request helper hands over: whether the
// transfer failed, whether the server answered with an error status, and the error text.
#include <optional>
#include <string>

namespace engine::web {
class Request;
}

namespace SvcModule::Network {

class WebRequestError {
 public:
  WebRequestError() = default;
  WebRequestError(bool isNetworkError, bool isHttpError, std::optional<std::string> text)
      : isNetworkError_(isNetworkError), isHttpError_(isHttpError), text_(std::move(text)) {}
  // From a finished request: a connection error sets the network flag, an error status
  // the HTTP flag; a body the engine could not take in sets neither but carries a text.
  // The text is absent exactly when the request succeeded.
  static WebRequestError FromRequest(const engine::web::Request& request);

  bool isNetworkError() const { return isNetworkError_; }
  bool isHttpError() const { return isHttpError_; }
  const std::optional<std::string>& text() const { return text_; }

 private:
  bool isNetworkError_ = false;
  bool isHttpError_ = false;
  std::optional<std::string> text_;
};

}  // namespace SvcModule::Network
