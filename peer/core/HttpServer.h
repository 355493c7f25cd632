#pragma once
// cpp-httplib's server with what a test peer needs beyond it: every connection keeps the
// request line and headers of its current request as they came (httplib itself only
// hands over headers sorted by name), connections are counted, and a stop ends
// kept-alive and held connections at once instead of after their time-outs.
//
// What one client can take is bounded: a body past `maxBodyBytes` is answered 413
// (httplib's bound for a declared length; for a chunked one, the stream's), a head past
// 64 KB is refused, each read waits at most `readTimeoutMs`, and a request must have
// arrived whole within `requestDeadlineMs` of its first byte, however slowly it trickles.
#include <httplib.h>

#include <atomic>
#include <string>

namespace peer {

class HttpServer;

// The connection whose request the calling server thread is handling.
class Connection {
 public:
  // The one of this thread, or nullptr outside a request.
  static Connection* Current();

  // The request line and headers as they were read for the current request, up to and
  // with the blank line (as far as they came, for a request cut short).
  const std::string& head() const { return head_; }
  int socket() const { return socket_; }
  HttpServer& server() const { return server_; }
  // Waits up to `ms`; false as soon as the client has closed or the server is stopping.
  bool Hold(int ms) const;
  // Closes the connection without an answer: what the handler writes after is dropped.
  void Drop() const;
  bool ClientGone() const;

 private:
  friend class HttpServer;
  friend class TapStream;
  Connection(HttpServer& server, int socket) : server_(server), socket_(socket) {}
  HttpServer& server_;
  int socket_;
  std::string head_;
};

struct HttpLimits {
  size_t maxBodyBytes = 1024 * 1024;
  int readTimeoutMs = 5000;
  int requestDeadlineMs = 10000;
};

class HttpServer : public httplib::Server {
 public:
  HttpServer();
  // Before the server starts.
  void SetLimits(const HttpLimits& limits);
  const HttpLimits& limits() const { return limits_; }
  void BeginStop() { stopping_ = true; }
  bool stopping() const { return stopping_; }
  size_t openConnections() const { return open_; }

 private:
  bool process_and_close_socket(socket_t sock) override;

  HttpLimits limits_;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> open_{0};
};

}  // namespace peer
