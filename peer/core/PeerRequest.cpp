#include "peer/core/PeerRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/web/Uri.h"

namespace peer {

std::optional<std::string> PeerRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return v;
  return std::nullopt;
}

std::optional<std::string> PeerRequest::Param(std::string_view name) const {
  for (auto& [k, v] : engine::web::ParseQuery(query))
    if (k == name) return v;
  return std::nullopt;
}

}  // namespace peer
