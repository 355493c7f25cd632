#pragma once
// One request as a peer service saw it: what tests read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peer {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct PeerRequest {
  uint64_t sequence = 0;  // order of arrival over the whole peer, from 1
  std::string service;
  std::string method;     // "GET", "POST", ...; "UDP" for a datagram
  std::string path;       // as sent, still escaped
  std::string query;      // as sent, still escaped, without "?"
  HeaderList headers;     // in the order they arrived, names as sent
  std::string rawBody;    // the body's bytes as they arrived
  std::string body;       // the body, inflated when it came gzip- or deflate-encoded
  int remotePort = 0;

  // The first header of that name, any case.
  std::optional<std::string> Header(std::string_view name) const;
  // The first query parameter of that name, unescaped.
  std::optional<std::string> Param(std::string_view name) const;
};

}  // namespace peer
