#pragma once
// cpp-httplib's server with what a test peer needs beyond it: every connection keeps the
// exact bytes of its current request (httplib itself only hands over headers sorted by
// name), connections are counted, and a stop ends kept-alive and held connections at
// once instead of after their time-outs.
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

  // The request line, headers and body as they were read for the current request.
  const std::string& raw() const { return raw_; }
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
  std::string raw_;
};

class HttpServer : public httplib::Server {
 public:
  void BeginStop() { stopping_ = true; }
  bool stopping() const { return stopping_; }
  size_t openConnections() const { return open_; }

 private:
  bool process_and_close_socket(socket_t sock) override;

  std::atomic<bool> stopping_{false};
  std::atomic<size_t> open_{0};
};

}  // namespace peer
