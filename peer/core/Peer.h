#pragma once
// A loopback stand-in for the game's backend services: one cpp-httplib server on
// 127.0.0.1 at a free port, one UDP socket beside it, SQLite state, and the services
// added to it. Tests make one, add services, start it, point the client at baseUrl()
// and read each service's requests(); the destructor stops it.
//
//   peer::Peer peer;
//   auto& time = peer.Add<peer::TimeService>();
//   peer.Start();
//   web::Request req = web::Request::Get(peer.baseUrl() + "/api/time.php");
//   ...
//   EXPECT_EQ(time.requests().Count(), 1u);
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "peer/core/Database.h"
#include "peer/core/HttpServer.h"
#include "peer/core/Service.h"

namespace peer {

struct PeerOptions {
  std::string databasePath = ":memory:";
  int port = 0;     // 0: a free one
  int udpPort = 0;  // 0: a free one
  // Server threads: held and dripping answers each keep one, and so does every client
  // until its request has come whole (HttpLimits::requestDeadlineMs at most).
  int threads = 128;
  HttpLimits limits;  // body size, read time-out and request deadline
};

class Peer {
 public:
  explicit Peer(PeerOptions options = {});
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Before Start. The service's tables are made at once.
  template <class S, class... Args>
  S& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Service, S>);
    auto service = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *service;
    Attach(std::move(service));
    return ref;
  }
  template <class S>
  S* Find() const {
    for (auto& s : services_)
      if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
    return nullptr;
  }
  Service* Find(const std::string& name) const;
  const std::vector<std::unique_ptr<Service>>& services() const { return services_; }

  // Binds, starts the server and UDP threads. Throws std::runtime_error when it cannot.
  // A peer starts once.
  void Start();
  // Ends held answers and kept-alive connections, frees the ports and joins every thread.
  void Stop();
  bool running() const { return running_; }

  int port() const { return port_; }
  int udpPort() const { return udpPort_; }
  std::string baseUrl() const;  // "http://127.0.0.1:<port>"
  Database& database() { return database_; }
  size_t openConnections() const { return server_.openConnections(); }

  uint64_t NextSequence() { return ++sequence_; }

 private:
  void Attach(std::unique_ptr<Service> service);
  void ServeDatagrams();
  [[noreturn]] void FailStart(const char* why);

  PeerOptions options_;
  Database database_;
  HttpServer server_;
  std::vector<std::unique_ptr<Service>> services_;
  std::thread listener_;
  std::thread datagrams_;
  int udpSocket_ = -1;
  int port_ = 0;
  int udpPort_ = 0;
  bool started_ = false;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<uint64_t> sequence_{0};
};

}  // namespace peer
