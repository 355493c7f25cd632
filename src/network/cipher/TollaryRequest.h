#pragma once
// A GET to one of the maker's enciphered services: the arguments travel as one
// enciphered query value ("k=v&k2=v2", not escaped before enciphering, then Base64 and
// URL-escaped), the answer is an enciphered body. Every failure (network, status, body,
// cipher) is logged and gives the empty text; nothing throws. Main thread.
//
//   engine::Task<std::string> answer = TollaryRequest::GetAsync(base + "/api/v1/profile?data=", args);
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "engine/web/Uri.h"

namespace SvcModule::Network {

class TollaryRequest {
 public:
  using Parameters = engine::web::QueryPairs;  // in the order they go out

  // `url` ends with the service's query key and "=".
  static engine::Task<std::string> GetAsync(std::string url, std::optional<Parameters> parameter);
  // The escaped enciphered query text; empty for a missing or empty map.
  static std::string GetParameter(const std::optional<Parameters>& dictionary);
  // One GET of the complete URL, no time-out of its own: the deciphered body or "".
  static engine::Task<std::string> WaitForRequestGet(std::string url);
  static std::string DecryptResponse(const std::string& responseText);
};

}  // namespace SvcModule::Network
