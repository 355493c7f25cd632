#include "engine/web/HostLookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>

#include "engine/web/Background.h"

namespace engine::web {

std::string HostLookupResult::FirstIPv4() const {
  for (const auto& a : addresses)
    if (a.find(':') == std::string::npos) return a;
  return {};
}

HostLookupResult LookUpHostNow(const std::string& host) {
  HostLookupResult out;
  if (host.empty()) {
    out.error = "No host name";
    return out;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket kind
  addrinfo* list = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
  if (rc != 0) {
    out.error = gai_strerror(rc);
    return out;
  }
  for (addrinfo* a = list; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = nullptr;
    if (a->ai_family == AF_INET) addr = &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr;
    else if (a->ai_family == AF_INET6) addr = &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr;
    if (!addr || !inet_ntop(a->ai_family, addr, text, sizeof text)) continue;
    if (std::find(out.addresses.begin(), out.addresses.end(), text) == out.addresses.end()) out.addresses.emplace_back(text);
  }
  freeaddrinfo(list);
  out.ok = !out.addresses.empty();
  if (!out.ok) out.error = "No address";
  return out;
}

Task<HostLookupResult> LookUpHost(std::string host, CancellationToken token) {
  return RunInBackground<HostLookupResult>([host = std::move(host)] { return LookUpHostNow(host); }, token);
}

}  // namespace engine::web
