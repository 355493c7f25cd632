#include "peer/core/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace peer {
namespace {
thread_local Connection* t_current = nullptr;

constexpr int kSliceMs = 20;
constexpr int kKeepAliveMs = 5000;
constexpr int kKeepAliveMaxCount = 100;
constexpr int kIoTimeoutMs = 5000;

// 1: readable, 0: timed out, -1: error or hang-up without data.
int WaitFor(int fd, short events, int ms) {
  pollfd p{fd, events, 0};
  int rc;
  do {
    rc = poll(&p, 1, ms);
  } while (rc < 0 && errno == EINTR);
  if (rc <= 0) return rc;
  return (p.revents & events) ? 1 : -1;
}

void Address(const sockaddr_storage& addr, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr.ss_family == AF_INET) {
    auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
    inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    port = ntohs(a->sin_port);
  } else if (addr.ss_family == AF_INET6) {
    auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
    inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
    port = ntohs(a->sin6_port);
  }
  ip = text;
}
}  // namespace

// httplib's reading goes through here, so the connection sees every byte it consumed.
class TapStream : public httplib::Stream {
 public:
  TapStream(Connection& connection) : c_(connection) {}

  bool is_readable() const override { return offset_ < size_ || WaitFor(c_.socket_, POLLIN, kIoTimeoutMs) > 0; }
  bool is_writable() const override { return WaitFor(c_.socket_, POLLOUT, kIoTimeoutMs) > 0 && !c_.ClientGone(); }

  ssize_t read(char* ptr, size_t size) override {
    if (offset_ >= size_) {
      if (WaitFor(c_.socket_, POLLIN, kIoTimeoutMs) <= 0) return -1;
      ssize_t n;
      do {
        n = recv(c_.socket_, buffer_, sizeof buffer_, 0);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      offset_ = 0;
      size_ = static_cast<size_t>(n);
    }
    size_t n = std::min(size, size_ - offset_);
    std::memcpy(ptr, buffer_ + offset_, n);
    c_.raw_.append(buffer_ + offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (WaitFor(c_.socket_, POLLOUT, kIoTimeoutMs) <= 0) return -1;
    ssize_t n;
    do {
      n = send(c_.socket_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getpeername(c_.socket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getsockname(c_.socket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) Address(addr, ip, port);
  }
  socket_t socket() const override { return c_.socket_; }

  bool HasBuffered() const { return offset_ < size_; }

 private:
  Connection& c_;
  char buffer_[4096];
  size_t offset_ = 0;
  size_t size_ = 0;
};

Connection* Connection::Current() { return t_current; }

bool Connection::ClientGone() const {
  pollfd p{socket_, POLLIN | POLLRDHUP, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
  char byte;
  return recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

bool Connection::Hold(int ms) const {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (server_.stopping() || ClientGone()) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<long>(1, std::min<long>(kSliceMs, left))));
  }
  return !server_.stopping() && !ClientGone();
}

void Connection::Drop() const { shutdown(socket_, SHUT_RDWR); }

bool HttpServer::process_and_close_socket(socket_t sock) {
  ++open_;
  int on = 1;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  Connection connection(*this, sock);
  TapStream stream(connection);
  t_current = &connection;
  for (int count = kKeepAliveMaxCount; count > 0 && !stopping_; --count) {
    // Wait for the next request in slices, so that a stop does not wait for the time-out.
    int waited = 0, ready = 0;
    while (!stream.HasBuffered() && !stopping_ && waited < kKeepAliveMs &&
           (ready = WaitFor(sock, POLLIN, kSliceMs)) == 0)
      waited += kSliceMs;
    if (stopping_ || (!stream.HasBuffered() && ready <= 0)) break;
    connection.raw_.clear();
    bool connectionClosed = false;
    bool ok = process_request(stream, count == 1, connectionClosed, {});
    if (!ok || connectionClosed) break;
  }
  t_current = nullptr;
  shutdown(sock, SHUT_RDWR);
  close(sock);
  --open_;
  return true;
}

}  // namespace peer
