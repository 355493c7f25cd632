#pragma once
// What an awaitable web call completes with: the error record and the body. The body is
// absent when the helper gave the request up (time-out) before an answer came.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/network/web/WebRequestError.h"

namespace SvcModule::Network {

using Bytes = std::vector<uint8_t>;
// Response headers by name; a name the server sent twice keeps its last value.
using ResponseHeaders = std::map<std::string, std::string>;

template <class T>
struct WebReply {
  WebRequestError error;
  std::optional<T> body;
};

}  // namespace SvcModule::Network
