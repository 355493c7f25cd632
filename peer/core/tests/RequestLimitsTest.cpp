// What one client can take from the peer: a body past the limit, as sent or once
// inflated, is answered 413 and kept nowhere; the log stays bounded; and clients that
// trickle their requests in are cut at the deadline without starving anyone else.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/Compression.h"
#include "peer/core/Peer.h"
#include "peer/core/Routes.h"

namespace peer {
namespace {

constexpr size_t kMB = 1024 * 1024;

class BodyService : public Service {
 public:
  BodyService() : Service("body") {}
  void AddRoutes(Routes& routes) override {
    routes.Post("/body", [](Call& call) { call.Text(200, std::to_string(call.request.body.size())); });
    routes.Get("/hello", [](Call& call) { call.Text(200, "hello"); });
  }
};

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

size_t RssBytes() {
#if defined(__SANITIZE_ADDRESS__)
  // Freed memory waits in the sanitizer's quarantine; the peer's own holdings are what count.
  __sanitizer_purge_allocator();
#endif
  std::ifstream in("/proc/self/statm");
  size_t pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// False when the peer stopped taking bytes (it refused the request and closed).
bool SendAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

// The status of the answer, 0 when none came within `ms`.
int ReadStatus(int fd, int ms = 5000) {
  std::string got;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  char buffer[4096];
  while (got.find("\r\n") == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return 0;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return 0;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(got.c_str() + 9) : 0;
}

// A body sent as one declared length, or in chunks of `chunk` bytes, from `piece` repeated.
int Post(int port, const std::string& piece, size_t total, bool chunked, const std::string& encoding = "") {
  const int fd = Connect(port);
  if (fd < 0) return 0;
  std::string head = "POST /body HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!encoding.empty()) head += "Content-Encoding: " + encoding + "\r\n";
  head += chunked ? std::string("Transfer-Encoding: chunked\r\n") : "Content-Length: " + std::to_string(total) + "\r\n";
  head += "\r\n";
  bool open = SendAll(fd, head.data(), head.size());
  for (size_t sent = 0; open && sent < total;) {
    const size_t n = std::min(piece.size(), total - sent);
    if (chunked) {
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", n);
      open = SendAll(fd, size, std::strlen(size)) && SendAll(fd, piece.data(), n) && SendAll(fd, "\r\n", 2);
    } else {
      open = SendAll(fd, piece.data(), n);
    }
    sent += n;
  }
  if (open && chunked) SendAll(fd, "0\r\n\r\n", 5);
  const int status = ReadStatus(fd);
  close(fd);
  return status;
}

// Deflates `zeros` bytes of zeros as one gzip member, without ever holding them.
std::string GzipOfZeros(size_t zeros) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string input(kMB, '\0');
  std::string out;
  char buffer[65536];
  for (size_t left = zeros;;) {
    const size_t n = std::min(left, input.size());
    left -= n;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(n);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    int rc;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      rc = deflate(&z, flush);
      out.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    if (rc == Z_STREAM_END) break;
  }
  deflateEnd(&z);
  return out;
}

class RequestLimitsTest : public ::testing::Test {
 protected:
  // A few workers, each used many times: what one request leaves behind shows in the
  // process's size, not the first use of another thread's stack.
  static PeerOptions FewWorkers() {
    PeerOptions options;
    options.threads = 4;
    return options;
  }
  explicit RequestLimitsTest(PeerOptions options = FewWorkers()) : peer_(options) {}
  void SetUp() override { peer_.Start(); }
  Peer peer_;
  BodyService& body_ = peer_.Add<BodyService>();
};

TEST_F(RequestLimitsTest, LargeBodiesAreRefusedAndNothingOfThemStays) {
  EXPECT_EQ(Post(peer_.port(), std::string(1000, 'a'), 1000, false), 200);
  const size_t before = RssBytes();
  const std::string piece(64 * 1024, 'x');
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(Post(peer_.port(), piece, 10 * kMB, i % 2 == 1), 413) << "request " << i;
  }
  EXPECT_LT(RssBytes(), before + 50 * kMB);
  EXPECT_EQ(Post(peer_.port(), std::string(kMB, 'b'), kMB, false), 200) << "the limit itself is allowed";
}

TEST_F(RequestLimitsTest, ABodyThatInflatesPastTheLimitIsRefusedWithoutInflatingIt) {
  // One member of 1 MB of zeros, ten thousand times: about 10 MB that gzip reads as 10 GB.
  const std::string member = GzipOfZeros(kMB);
  std::string tenGigabytes;
  for (int i = 0; i < 10000; ++i) tenGigabytes += member;
  const std::string bomb = GzipOfZeros(64 * kMB);  // one member of about 64 KB, well within the limit
  ASSERT_LT(bomb.size(), kMB);
  const std::string broken = "\x1f\x8b not gzip after all";
  const std::string empty;
  const std::string fine = engine::web::Gzip(std::string(300 * 1024, 'z'));
  const size_t before = RssBytes();
  struct Case {
    const char* name;
    const std::string& body;
    bool chunked;
    int status;
  } cases[] = {
      {"10 GB in 10 MB, a declared length", tenGigabytes, false, 413},
      {"10 GB in 10 MB, chunked", tenGigabytes, true, 413},
      {"64 MB in one small member", bomb, false, 413},
      {"64 MB in one small member, chunked", bomb, true, 413},
      {"not the stream it is said to be", broken, false, 400},
      {"no body at all", empty, false, 200},
      {"300 KB, well within the limit", fine, false, 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Post(peer_.port(), c.body, c.body.size(), c.chunked, "gzip"), c.status) << c.name;
  }
  EXPECT_LT(RssBytes(), before + 50 * kMB);
  auto last = body_.requests().Last();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->rawBody.substr(0, 2), "\x1f\x8b") << "the log keeps the bytes as they came";
  EXPECT_EQ(last->body, std::string(RequestLog::kBodyPrefix, 'z')) << "and what they inflate to, cut short";
  EXPECT_EQ(body_.requests().Count(), 2u) << "a refused body never reaches a route";
}

TEST_F(RequestLimitsTest, TheLogKeepsTheRecentRequestsWithTheirBodiesCut) {
  const std::string body(100 * 1024, 'q');
  const size_t total = RequestLog::kCapacity + 20;
  for (size_t i = 0; i < total; ++i) ASSERT_EQ(Post(peer_.port(), body, body.size(), false), 200);
  const auto kept = body_.requests().All();
  EXPECT_EQ(kept.size(), RequestLog::kCapacity);
  EXPECT_EQ(body_.requests().Count(), total);
  EXPECT_EQ(kept.front().sequence, 21u) << "the oldest went first";
  for (const auto& r : kept) {
    EXPECT_EQ(r.body.size(), RequestLog::kBodyPrefix);
    EXPECT_EQ(r.rawBody.size(), RequestLog::kBodyPrefix);
  }
}

class SlowClientTest : public RequestLimitsTest {
 protected:
  static PeerOptions Options() {
    PeerOptions options;
    options.limits.requestDeadlineMs = 1500;
    return options;
  }
  SlowClientTest() : RequestLimitsTest(Options()) {}
};

TEST_F(SlowClientTest, SixtyFourTricklingClientsStarveNobodyAndEndAtTheDeadline) {
  std::vector<int> slow;
  for (int i = 0; i < 64; ++i) {
    const int fd = Connect(peer_.port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "G", 1));  // one header byte; the next would come 3 s later
    slow.push_back(fd);
    // One at a time, as the peer takes them: a burst would only wait in the listen queue.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (peer_.openConnections() < slow.size() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const auto start = std::chrono::steady_clock::now();
  const int fd = Connect(peer_.port());
  const std::string hello = "GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  ASSERT_TRUE(SendAll(fd, hello.data(), hello.size()));
  EXPECT_EQ(ReadStatus(fd, 2000), 200);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  close(fd);

  // The deadline ends every trickling request; none of them was answered.
  size_t ended = 0;
  for (int s : slow) {
    pollfd p{s, POLLIN, 0};
    char byte;
    if (poll(&p, 1, 3000) > 0 && recv(s, &byte, 1, 0) <= 0) ++ended;
    close(s);
  }
  EXPECT_EQ(ended, slow.size());
  EXPECT_EQ(body_.requests().Count(), 1u);

}

}  // namespace
}  // namespace peer
