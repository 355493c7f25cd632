// The peer itself: ports, threads, bind address, request log and the faults every
// service can be told to put on.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/testing/RealtimeWait.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Request.h"
#include "peer/core/Peer.h"
#include "peer/core/Routes.h"

namespace peer {
namespace {

class HelloService : public Service {
 public:
  HelloService() : Service("hello") {}
  void AddRoutes(Routes& routes) override {
    routes.Get("/hello", [](Call& call) { call.Text(200, "hello there"); });
  }
};

size_t ThreadCount() {
  size_t n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

// Local addresses (hex, as the kernel writes them) of sockets bound to `port`.
std::set<std::string> BoundAddresses(const char* table, int port) {
  std::set<std::string> out;
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);
  char wanted[8];
  std::snprintf(wanted, sizeof wanted, "%04X", port);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string slot, local;
    fields >> slot >> local;
    size_t colon = local.rfind(':');
    if (colon != std::string::npos && local.substr(colon + 1) == wanted) out.insert(local.substr(0, colon));
  }
  return out;
}

bool CanBind(int type, int port) {
  int fd = socket(AF_INET, type, 0);
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

TEST(PeerTest, TwoPeersGetTheirOwnPortsAndStopFreesPortsAndThreads) {
  const size_t threadsBefore = ThreadCount();
  Peer a, b;
  a.Add<HelloService>();
  b.Add<HelloService>();
  a.Start();
  b.Start();
  EXPECT_NE(a.port(), b.port());
  EXPECT_NE(a.udpPort(), b.udpPort());
  EXPECT_EQ(a.baseUrl(), "http://127.0.0.1:" + std::to_string(a.port()));
  EXPECT_GT(ThreadCount(), threadsBefore);
  const int port = a.port(), udpPort = a.udpPort();
  EXPECT_FALSE(CanBind(SOCK_DGRAM, udpPort));
  a.Stop();
  b.Stop();
  EXPECT_FALSE(a.running());
  EXPECT_EQ(ThreadCount(), threadsBefore);
  EXPECT_TRUE(CanBind(SOCK_STREAM, port));
  EXPECT_TRUE(CanBind(SOCK_DGRAM, udpPort));
}

TEST(PeerTest, NothingListensBeyondLoopback) {
  Peer peer;
  peer.Add<HelloService>();
  peer.Start();
  const std::set<std::string> loopback = {"0100007F"};
  EXPECT_EQ(BoundAddresses("/proc/net/tcp", peer.port()), loopback);
  EXPECT_EQ(BoundAddresses("/proc/net/udp", peer.udpPort()), loopback);
  EXPECT_TRUE(BoundAddresses("/proc/net/tcp6", peer.port()).empty());
  EXPECT_TRUE(BoundAddresses("/proc/net/udp6", peer.udpPort()).empty());
}

class PeerFaultTest : public ::testing::Test {
 protected:
  void SetUp() override { peer_.Start(); }
  engine::web::Request Hello() { return engine::test::Fetch(app_, peer_.baseUrl() + "/hello"); }
  engine::test::TestApp app_;
  Peer peer_;
  HelloService& hello_ = peer_.Add<HelloService>();
};

TEST_F(PeerFaultTest, FailAndGarbleTakeTheNextRequestsOnly) {
  hello_.controls().FailNext(2, 503, "busy");
  for (int i = 0; i < 2; ++i) {
    auto req = Hello();
    EXPECT_EQ(req.responseCode(), 503);
    EXPECT_EQ(req.text(), "busy");
  }
  hello_.controls().GarbleNext(1);
  auto garbled = Hello();
  EXPECT_EQ(garbled.responseCode(), 200);
  EXPECT_EQ(garbled.text().size(), std::string("hello there").size());
  for (size_t i = 0; i < garbled.text().size(); ++i) EXPECT_NE(garbled.text()[i], "hello there"[i]);
  EXPECT_EQ(Hello().text(), "hello there");
  auto log = hello_.requests().All();
  ASSERT_EQ(log.size(), 4u);
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].sequence, i + 1);
    EXPECT_EQ(log[i].service, "hello");
    EXPECT_EQ(log[i].path, "/hello");
  }
}

TEST_F(PeerFaultTest, AHungRequestIsLoggedAndStopEndsItAtOnce) {
  hello_.controls().HangNext(1);
  engine::web::Request req = engine::web::Request::Get(peer_.baseUrl() + "/hello");
  req.Send();
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return hello_.requests().Count() == 1; }));
  app_.RunFrames(3);
  EXPECT_FALSE(req.isDone());
  auto start = std::chrono::steady_clock::now();
  peer_.Stop();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
  ASSERT_TRUE(engine::test::RunUntilRealtime(app_, [&] { return req.isDone(); }));
  EXPECT_EQ(req.result(), engine::web::RequestResult::ConnectionError);
}

TEST(DatabaseTest, ValuesAreBoundNotSpliced) {
  Database db;
  db.Exec("CREATE TABLE t (name TEXT, n INTEGER)");
  const std::string hostile = "x'); DROP TABLE t; --";
  db.Exec("INSERT INTO t VALUES (?, ?)", {hostile, int64_t{7}});
  auto rows = db.Query("SELECT name, n FROM t WHERE name = ?", {hostile});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Database::Text(rows[0][0]), hostile);
  EXPECT_EQ(Database::Int(rows[0][1]), 7);
  EXPECT_THROW(db.Query("SELECT nope FROM t"), std::runtime_error);
}

// The database holds password hashes and session digests: nobody but its owner reads it,
// whether the peer makes it or finds it left open by an earlier one.
TEST(DatabaseTest, TheFileIsOwnerOnly) {
  const auto dir = std::filesystem::temp_directory_path() / ("peer-db-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* name;
    bool leftOpen;
  } cases[] = {{"made by the peer", false}, {"left world-readable", true}};
  for (const auto& c : cases) {
    const std::string path = (dir / (std::string(c.leftOpen ? "open" : "new") + ".sqlite")).string();
    if (c.leftOpen) {
      std::ofstream(path).close();
      chmod(path.c_str(), 0644);
    }
    {
      Database db(path);
      db.Exec("CREATE TABLE t (x TEXT)");
      db.Exec("INSERT INTO t VALUES (?)", {std::string("secret digest")});
    }
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0) << c.name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace peer
