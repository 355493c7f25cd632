#include "engine/web/UdpExchange.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/web/Background.h"

namespace engine::web {
namespace {
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) close(fd);
  }
};
}  // namespace

UdpExchangeResult UdpExchangeNow(const std::string& host, int port, const std::string& request,
                                 double receiveTimeoutSeconds) {
  UdpExchangeResult out;
  if (port <= 0 || port > 65535) {
    out.error = "Bad port";
    return out;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  if (int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list); rc != 0 || !list) {
    out.error = rc ? gai_strerror(rc) : "No address";
    return out;
  }
  sockaddr_in to = *reinterpret_cast<sockaddr_in*>(list->ai_addr);
  freeaddrinfo(list);
  to.sin_port = htons(static_cast<uint16_t>(port));

  Socket s;
  s.fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (s.fd < 0) {
    out.error = std::string("Socket: ") + std::strerror(errno);
    return out;
  }
  if (connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    out.error = std::string("Connect: ") + std::strerror(errno);
    return out;
  }
  timeval tv{};
  if (receiveTimeoutSeconds > 0) {
    tv.tv_sec = static_cast<time_t>(receiveTimeoutSeconds);
    tv.tv_usec = static_cast<suseconds_t>((receiveTimeoutSeconds - static_cast<double>(tv.tv_sec)) * 1e6);
    if (tv.tv_sec == 0 && tv.tv_usec == 0) tv.tv_usec = 1;
    setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  if (send(s.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    out.error = std::string("Send: ") + std::strerror(errno);
    return out;
  }
  std::string buffer(65536, '\0');
  ssize_t n;
  do {
    n = recv(s.fd, buffer.data(), buffer.size(), 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    out.error = (errno == EAGAIN || errno == EWOULDBLOCK) ? "Receive timed out" : std::string("Receive: ") + std::strerror(errno);
    return out;
  }
  buffer.resize(static_cast<size_t>(n));
  out.ok = true;
  out.reply = std::move(buffer);
  return out;
}

Task<UdpExchangeResult> UdpExchange(std::string host, int port, std::string request, double receiveTimeoutSeconds,
                                    CancellationToken token) {
  return RunInBackground<UdpExchangeResult>(
      [host = std::move(host), port, request = std::move(request), receiveTimeoutSeconds] {
        return UdpExchangeNow(host, port, request, receiveTimeoutSeconds);
      },
      token);
}

}  // namespace engine::web
