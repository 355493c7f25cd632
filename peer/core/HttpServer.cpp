#include "peer/core/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

// After a refusal the client may still be sending: closing on unread bytes would reset the
// connection and could take the answer with it, so the rest is read and dropped for a
// short while first.
void LingerBeforeClose(int fd) {
  shutdown(fd, SHUT_WR);
  char sink[16384];
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < until && WaitFor(fd, POLLIN, kSliceMs * 5) > 0) {
    const ssize_t n = recv(fd, sink, sizeof sink, 0);
    if (n <= 0 && !(n < 0 && errno == EINTR)) break;
  }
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

// httplib's reading goes through here, so the connection sees the head of every request
// it consumed, and each request is held to the server's limits.
class TapStream : public httplib::Stream {
 public:
  TapStream(Connection& connection, const HttpLimits& limits) : c_(connection), limits_(limits) {}

  // A new request begins with the next byte.
  void BeginRequest() {
    c_.head_.clear();
    if (c_.head_.capacity() > kHeadLimit) c_.head_.shrink_to_fit();
    inHead_ = true;
    declaredLength_ = false;
    bodyRead_ = 0;
    refused_ = false;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits_.requestDeadlineMs);
  }

  bool is_readable() const override { return offset_ < size_ || WaitFor(c_.socket_, POLLIN, ReadWaitMs()) > 0; }
  bool is_writable() const override { return WaitFor(c_.socket_, POLLOUT, kIoTimeoutMs) > 0 && !c_.ClientGone(); }

  ssize_t read(char* ptr, size_t size) override {
    if (refused_) return -1;
    if (offset_ >= size_) {
      const int wait = ReadWaitMs();
      if (wait <= 0 || WaitFor(c_.socket_, POLLIN, wait) <= 0) return -1;
      ssize_t n;
      do {
        n = recv(c_.socket_, buffer_, sizeof buffer_, 0);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      offset_ = 0;
      size_ = static_cast<size_t>(n);
    }
    size_t n = std::min(size, size_ - offset_);
    if (!Account(buffer_ + offset_, n)) return -1;
    std::memcpy(ptr, buffer_ + offset_, n);
    offset_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (refused_) return static_cast<ssize_t>(size);  // the refusal was the answer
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
  bool refused() const { return refused_; }

 private:
  // What is left of the read time-out and of the request's deadline, whichever is less.
  int ReadWaitMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::min<long long>(limits_.readTimeoutMs, std::max<long long>(0, left.count())));
  }

  // Keeps the head and counts the body of the bytes httplib takes; false refuses the request.
  bool Account(const char* bytes, size_t n) {
    if (!inHead_) {
      bodyRead_ += n;
      // A declared length past the limit is httplib's to answer (413, the body skipped);
      // a chunked body has no length to check beforehand, so it is stopped here.
      if (!declaredLength_ && bodyRead_ > limits_.maxBodyBytes + kChunkFraming) return Refuse("413 Payload Too Large");
      return true;
    }
    const size_t before = c_.head_.size();
    c_.head_.append(bytes, n);
    const size_t end = c_.head_.find("\r\n\r\n", before < 3 ? 0 : before - 3);
    if (end == std::string::npos) {
      if (c_.head_.size() > kHeadLimit) return Refuse("431 Request Header Fields Too Large");
      return true;
    }
    bodyRead_ = c_.head_.size() - (end + 4);
    c_.head_.resize(end + 4);
    inHead_ = false;
    declaredLength_ = HasHeader("content-length");
    return true;
  }

  bool HasHeader(const std::string& lowerName) const {
    std::string lower = c_.head_;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("\r\n" + lowerName + ":") != std::string::npos;
  }

  // Answers the request itself and ends it: httplib's own answer to the failed read that
  // follows is dropped.
  bool Refuse(const char* status) {
    const std::string answer =
        std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    write(answer.data(), answer.size());
    refused_ = true;
    return false;
  }

  static constexpr size_t kHeadLimit = 64 * 1024;
  static constexpr size_t kChunkFraming = 64 * 1024;  // chunk sizes and trailers around the body

  Connection& c_;
  const HttpLimits& limits_;
  char buffer_[4096];
  size_t offset_ = 0;
  size_t size_ = 0;
  bool inHead_ = true;
  bool declaredLength_ = false;
  size_t bodyRead_ = 0;
  bool refused_ = false;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now();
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

HttpServer::HttpServer() {
  set_payload_max_length(limits_.maxBodyBytes);
  // Encoded bodies reach the routes as they came: the peer inflates them itself, within
  // the body limit, where httplib would inflate without any.
  set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
    const_cast<httplib::Request&>(req).headers.erase("Content-Encoding");
    return HandlerResponse::Unhandled;
  });
}

void HttpServer::SetLimits(const HttpLimits& limits) {
  limits_ = limits;
  set_payload_max_length(limits_.maxBodyBytes);
  set_read_timeout(std::chrono::milliseconds(limits_.readTimeoutMs));
}

bool HttpServer::process_and_close_socket(socket_t sock) {
  ++open_;
  int on = 1;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  Connection connection(*this, sock);
  TapStream stream(connection, limits_);
  t_current = &connection;
  for (int count = kKeepAliveMaxCount; count > 0 && !stopping_; --count) {
    // Wait for the next request in slices, so that a stop does not wait for the time-out.
    int waited = 0, ready = 0;
    while (!stream.HasBuffered() && !stopping_ && waited < kKeepAliveMs &&
           (ready = WaitFor(sock, POLLIN, kSliceMs)) == 0)
      waited += kSliceMs;
    if (stopping_ || (!stream.HasBuffered() && ready <= 0)) break;
    stream.BeginRequest();
    bool connectionClosed = false;
    bool ok = process_request(stream, count == 1, connectionClosed, {});
    if (!ok || connectionClosed || stream.refused()) break;
  }
  t_current = nullptr;
  if (stream.refused()) LingerBeforeClose(sock);
  shutdown(sock, SHUT_RDWR);
  close(sock);
  --open_;
  return true;
}

}  // namespace peer
