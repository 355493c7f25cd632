#include "peer/core/Peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "peer/core/Routes.h"

namespace peer {
namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

Peer::Peer(PeerOptions options) : options_(std::move(options)), database_(options_.databasePath) {}

Peer::~Peer() { Stop(); }

void Peer::Attach(std::unique_ptr<Service> service) {
  if (started_) throw std::logic_error("peer: services are added before Start");
  service->database_ = &database_;
  service->peer_ = this;
  service->CreateTables(database_);
  services_.push_back(std::move(service));
}

Service* Peer::Find(const std::string& name) const {
  for (auto& s : services_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::string Peer::baseUrl() const { return std::string("http://") + kLoopback + ":" + std::to_string(port_); }

void Peer::FailStart(const char* why) {
  if (udpSocket_ >= 0) close(udpSocket_);
  udpSocket_ = -1;
  throw std::runtime_error(why);
}

void Peer::Start() {
  if (started_) throw std::logic_error("peer: a peer starts once");
  started_ = true;
  const size_t threads = static_cast<size_t>(std::max(2, options_.threads));
  server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_.SetLimits(options_.limits);
  for (auto& service : services_) {
    Routes routes(*this, server_, *service);
    service->AddRoutes(routes);
  }
  udpSocket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(options_.udpPort));
  inet_pton(AF_INET, kLoopback, &addr.sin_addr);
  socklen_t length = sizeof addr;
  if (udpSocket_ < 0 || bind(udpSocket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(udpSocket_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
    FailStart("peer: cannot bind the UDP port");
  }
  udpPort_ = ntohs(addr.sin_port);
  if (options_.port > 0) {
    if (!server_.bind_to_port(kLoopback, options_.port)) FailStart("peer: cannot bind the HTTP port");
    port_ = options_.port;
  } else {
    port_ = server_.bind_to_any_port(kLoopback);
    if (port_ <= 0) FailStart("peer: cannot bind a free HTTP port");
  }
  listener_ = std::thread([this] { server_.listen_after_bind(); });
  datagrams_ = std::thread([this] { ServeDatagrams(); });
  // Stop() only works on a server that has begun listening.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  running_ = server_.is_running();
  if (!running_) {
    Stop();
    throw std::runtime_error("peer: the HTTP server did not start");
  }
}

void Peer::Stop() {
  if (!started_ || stopping_.exchange(true)) return;
  server_.BeginStop();
  if (listener_.joinable()) {
    // stop() does nothing until the listening loop has begun; it may still be on its way.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
    listener_.join();
  }
  if (datagrams_.joinable()) datagrams_.join();
  if (udpSocket_ >= 0) close(udpSocket_);
  udpSocket_ = -1;
  running_ = false;
}

void Peer::ServeDatagrams() {
  std::string buffer(65536, '\0');
  while (!stopping_) {
    pollfd p{udpSocket_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ssize_t n = recvfrom(udpSocket_, buffer.data(), buffer.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) continue;
    std::string datagram(buffer.data(), static_cast<size_t>(n));
    for (auto& service : services_) {
      std::string reply;
      if (service->OnDatagram(datagram, reply)) {
        if (!reply.empty())
          sendto(udpSocket_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        break;
      }
    }
  }
}

}  // namespace peer
