#pragma once
// One ICMP echo to an IPv4 address, polled like any frame-driven operation: the request
// goes out when the Ping is made, and isDone() looks (without blocking) for the reply.
// It uses an unprivileged ICMP datagram socket where the system allows one, else a raw
// socket where the process may open one. With neither, or for an address that is not
// dotted IPv4, the ping is done at once with time -1. With no reply it never finishes:
// the caller decides how long to wait.
#include <chrono>
#include <cstdint>
#include <string>

namespace engine::web {

class Ping {
 public:
  explicit Ping(std::string ipv4);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  bool isDone();
  // The echo reply's round trip in whole milliseconds; -1 until done, or when it failed.
  int time() const { return time_; }
  const std::string& ip() const { return ip_; }

  // Empty when this process can open an ICMP socket; else why not.
  static std::string UnavailableReason();

 private:
  void Fail();
  bool ReadReply();

  std::string ip_;
  int fd_ = -1;
  bool raw_ = false;
  bool done_ = false;
  int time_ = -1;
  uint16_t id_ = 0;
  uint16_t sequence_ = 0;
  uint32_t target_ = 0;
  std::chrono::steady_clock::time_point sentAt_;
};

}  // namespace engine::web
