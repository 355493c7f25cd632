#include "engine/web/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine::web {
namespace {
std::atomic<uint16_t> g_sequence{1};

uint16_t Checksum(const uint8_t* data, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
  if (size % 2) sum += static_cast<uint32_t>(data[size - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

// A datagram socket first: it needs no privilege where the system's ping group allows it.
int OpenIcmpSocket(bool& raw, int& failure, int& rawFailure) {
  raw = false;
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd >= 0) return fd;
  failure = errno;
  fd = socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd >= 0) raw = true;
  else rawFailure = errno;
  return fd;
}
}  // namespace

Ping::Ping(std::string ipv4) : ip_(std::move(ipv4)) {
  in_addr addr{};
  if (inet_pton(AF_INET, ip_.c_str(), &addr) != 1) {
    Fail();
    return;
  }
  target_ = addr.s_addr;
  int failure = 0, rawFailure = 0;
  fd_ = OpenIcmpSocket(raw_, failure, rawFailure);
  if (fd_ < 0) {
    Fail();
    return;
  }
  id_ = static_cast<uint16_t>(getpid() ^ reinterpret_cast<uintptr_t>(this));
  sequence_ = g_sequence.fetch_add(1);
  uint8_t packet[8 + 16] = {};
  packet[0] = ICMP_ECHO;
  packet[4] = static_cast<uint8_t>(id_ >> 8);
  packet[5] = static_cast<uint8_t>(id_);
  packet[6] = static_cast<uint8_t>(sequence_ >> 8);
  packet[7] = static_cast<uint8_t>(sequence_);
  std::memcpy(packet + 8, "ninefold-echo...", 16);
  uint16_t sum = Checksum(packet, sizeof packet);
  packet[2] = static_cast<uint8_t>(sum >> 8);
  packet[3] = static_cast<uint8_t>(sum);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr = addr;
  sentAt_ = std::chrono::steady_clock::now();
  if (sendto(fd_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) != static_cast<ssize_t>(sizeof packet))
    Fail();
}

Ping::~Ping() {
  if (fd_ >= 0) close(fd_);
}

void Ping::Fail() {
  done_ = true;
  time_ = -1;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool Ping::isDone() {
  if (!done_ && fd_ >= 0) ReadReply();
  return done_;
}

bool Ping::ReadReply() {
  uint8_t buffer[1500];
  for (;;) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return false;
      Fail();
      return true;
    }
    const uint8_t* icmp = buffer;
    size_t size = static_cast<size_t>(n);
    if (raw_) {
      // A raw socket hands over the IP header too, and every ICMP message of the host.
      if (size < 20) continue;
      size_t headerLength = static_cast<size_t>(buffer[0] & 0x0F) * 4;
      if (size < headerLength + 8 || from.sin_addr.s_addr != target_) continue;
      icmp += headerLength;
      size -= headerLength;
    }
    if (size < 8 || icmp[0] != ICMP_ECHOREPLY) continue;
    uint16_t id = static_cast<uint16_t>(icmp[4] << 8 | icmp[5]);
    uint16_t sequence = static_cast<uint16_t>(icmp[6] << 8 | icmp[7]);
    // A datagram socket's kernel sets the id itself and only hands over this socket's replies.
    if (sequence != sequence_ || (raw_ && id != id_)) continue;
    auto elapsed = std::chrono::steady_clock::now() - sentAt_;
    time_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    done_ = true;
    close(fd_);
    fd_ = -1;
    return true;
  }
}

std::string Ping::UnavailableReason() {
  bool raw = false;
  int failure = 0, rawFailure = 0;
  int fd = OpenIcmpSocket(raw, failure, rawFailure);
  if (fd >= 0) {
    close(fd);
    return {};
  }
  return std::string("no ICMP socket: a datagram one is refused (") + std::strerror(failure) +
         ", see net.ipv4.ping_group_range) and a raw one needs CAP_NET_RAW (" + std::strerror(rawFailure) + ")";
}

}  // namespace engine::web
