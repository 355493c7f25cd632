// The two-player match: the state machine's edges against a scripted transport, the
// packets a peer may not send, the wire form, and the loopback transport.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "src/account/match/Match.h"
#include "src/account/match/MatchEditor101.h"
#include "src/account/tests/VerboseDebugger.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/TaskRunner.h"

namespace {

using account::MatchEditor101;
using account::MatchFinRecord;
using account::MatchImplBase;
using account::MatchPlayRecord;
using account::PACKET;
using foundation::Json;
using STATE = MatchImplBase::STATE;
using ReadyPacket = MatchImplBase::ReadyPacket;
namespace Match = account::Match;

// A transport whose peer is the test: what is sent is recorded, what arrives is injected.
class ScriptedTransport final : public MatchImplBase {
 public:
  bool master = true;
  std::vector<std::pair<PACKET, std::any>> sent;
  int closes = 0;

 protected:
  void OpenImpl(int, OpenCallback) override {
    Match::Me() = std::make_shared<Match::User>();
    Match::Opponent() = std::make_shared<Match::User>();
    Match::SetIsMaster(master);
  }
  void CloseImpl(bool) override { ++closes; }
  void SendInternalImpl(PACKET cmd, const std::any& msg) override { sent.emplace_back(cmd, msg); }
};

class MatchTest : public ::testing::Test {
 public:  // the cases' steps reach the fixture through a reference
  MatchTest() {
    t.app().Service<engine::TaskService>();
    accounttest::UseVerboseDebugger();
    Match::ResetForTesting();
    Match::OnFin().Subscribe([this](const MatchFinRecord& r) { fins.push_back(r); });
    Match::OnRecv().Subscribe([this](const MatchPlayRecord& r) { received.push_back(r); });
    Match::OnClose().Subscribe([this](bool opponent) { closes.push_back(opponent); });
  }
  ~MatchTest() override {
    Match::ResetForTesting();
    foundation::TaskRunner::Destroy();
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
  }

  // Opened with the scripted transport, as master or not.
  void OpenScripted(bool master) {
    transport = std::make_shared<ScriptedTransport>();
    transport->master = master;
    Match::SetActive(transport);
    Match::Open(3, [this](bool ok) { opens.push_back(ok); });
    transport->OnOpenInternal(true);
  }
  void ReadyUp() {
    Match::Ready(Json{{"name", "me"}}, Json("hello"), [this](const Match::User& opp, const Json& message) {
      readies.emplace_back(opp.userData, message);
    });
  }
  void OpponentSends(PACKET cmd, std::any msg) { transport->OnRecvInternal(cmd, msg); }
  void Play(bool master) {
    OpenScripted(master);
    ReadyUp();
    OpponentSends(PACKET::READY, ReadyPacket{Json{{"name", "them"}}, Json("hi")});
    ASSERT_EQ(MatchImplBase::state(), STATE::PLAY);
  }
  std::vector<PACKET> SentKinds() const {
    std::vector<PACKET> out;
    for (auto& [cmd, msg] : transport->sent) out.push_back(cmd);
    return out;
  }

  engine::test::TestApp t;
  std::shared_ptr<ScriptedTransport> transport;
  std::vector<bool> opens, rematches, closes;
  std::vector<std::pair<Json, Json>> readies;
  std::vector<MatchFinRecord> fins;
  std::vector<MatchPlayRecord> received;
};

TEST_F(MatchTest, TheStateMachineAtItsEdges) {
  const MatchFinRecord score{Json{{"score", 12}}};
  struct Case {
    const char* name;
    std::function<void(MatchTest&)> run;
  } cases[] = {
      {"opponent READY first: PLAY at once, the callback one frame later",
       [](MatchTest& m) {
         m.OpenScripted(true);
         m.OpponentSends(PACKET::READY, ReadyPacket{Json{{"name", "them"}}, Json("hi")});
         EXPECT_EQ(MatchImplBase::state(), STATE::OPENED);
         m.ReadyUp();
         EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
         EXPECT_TRUE(m.readies.empty());
         m.t.RunFrames(1);
         ASSERT_EQ(m.readies.size(), 1u);
         EXPECT_EQ(m.readies[0].first, (Json{{"name", "them"}}));
         EXPECT_EQ(m.readies[0].second, Json("hi"));
       }},
      {"local Ready first: the opponent's READY completes it at once",
       [](MatchTest& m) {
         m.OpenScripted(true);
         m.ReadyUp();
         EXPECT_EQ(MatchImplBase::state(), STATE::READY);
         ASSERT_EQ(m.SentKinds(), std::vector<PACKET>{PACKET::READY});
         EXPECT_EQ(std::any_cast<ReadyPacket>(m.transport->sent[0].second),
                   (ReadyPacket{Json{{"name", "me"}}, Json("hello")}));
         m.OpponentSends(PACKET::READY, ReadyPacket{Json{{"name", "them"}}, Json("hi")});
         EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
         EXPECT_EQ(m.readies.size(), 1u);
       }},
      {"non-master Fin sends REQFIN and waits for the master's FIN",
       [score](MatchTest& m) {
         m.Play(false);
         Match::Fin(score);
         EXPECT_EQ(m.SentKinds().back(), PACKET::REQFIN);
         EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
         EXPECT_TRUE(m.fins.empty());
         m.OpponentSends(PACKET::FIN, score);
         EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
         EXPECT_EQ(m.fins, std::vector<MatchFinRecord>{score});
       }},
      {"master: REQFIN finishes, a duplicate is dropped with a warning",
       [score](MatchTest& m) {
         m.Play(true);
         m.OpponentSends(PACKET::REQFIN, score);
         EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
         EXPECT_EQ(m.SentKinds().back(), PACKET::FIN);
         const size_t sent = m.transport->sent.size();
         m.OpponentSends(PACKET::REQFIN, score);
         EXPECT_TRUE(m.t.log().Contains("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated FIN"));
         EXPECT_EQ(m.transport->sent.size(), sent);
         EXPECT_EQ(m.fins.size(), 1u);
       }},
      {"master: a FIN from the opponent is dropped with a warning",
       [score](MatchTest& m) {
         m.Play(true);
         m.OpponentSends(PACKET::FIN, score);
         EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
         EXPECT_TRUE(m.fins.empty());
         EXPECT_TRUE(m.t.log().Contains("packet.fin from the opponent dropped"));
       }},
      {"rematch: no here, yes there: both false, back to OPENED",
       [score](MatchTest& m) {
         m.Play(true);
         Match::Fin(score);
         Match::ReMatch(false, [&m](bool r) { m.rematches.push_back(r); });
         EXPECT_EQ(MatchImplBase::state(), STATE::REMATCH);
         EXPECT_EQ(std::any_cast<int32_t>(m.transport->sent.back().second), 2);
         m.OpponentSends(PACKET::REMATCH, int32_t{1});
         EXPECT_EQ(m.rematches, std::vector<bool>{false});
         EXPECT_EQ(MatchImplBase::state(), STATE::OPENED);
         EXPECT_FALSE(Match::Me()->ready);
         EXPECT_EQ(Match::Me()->rematchAnswer, 0);
         EXPECT_EQ(Match::Me()->userData, (Json{{"name", "me"}})) << "the data stay";
       }},
      {"rematch: the opponent's yes first, then ours: true at once",
       [score](MatchTest& m) {
         m.Play(false);
         m.OpponentSends(PACKET::FIN, score);
         m.OpponentSends(PACKET::REMATCH, int32_t{1});
         EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
         Match::ReMatch(true, [&m](bool r) { m.rematches.push_back(r); });
         EXPECT_EQ(m.rematches, std::vector<bool>{true});
         EXPECT_EQ(MatchImplBase::state(), STATE::OPENED);
       }},
      {"Close during OPEN: the open callback hears false, OnClose once",
       [](MatchTest& m) {
         m.transport = std::make_shared<ScriptedTransport>();
         Match::SetActive(m.transport);
         Match::Open(0, [&m](bool ok) { m.opens.push_back(ok); });
         EXPECT_EQ(MatchImplBase::state(), STATE::OPEN);
         Match::Close(false);
         EXPECT_EQ(m.opens, std::vector<bool>{false});
         EXPECT_EQ(MatchImplBase::state(), STATE::NONE);
         EXPECT_EQ(m.closes, std::vector<bool>{false});
         EXPECT_EQ(m.transport->closes, 1);
         Match::Close(true);  // in NONE: nothing
         EXPECT_EQ(m.closes.size(), 1u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Match::ResetForTesting();
    Match::OnFin().Subscribe([this](const MatchFinRecord& r) { fins.push_back(r); });
    Match::OnClose().Subscribe([this](bool opponent) { closes.push_back(opponent); });
    opens.clear(), rematches.clear(), closes.clear(), readies.clear(), fins.clear();
    t.log().Clear();
    c.run(*this);
  }
}

TEST_F(MatchTest, PacketsOfTheWrongKindAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    uint8_t cmd;
    std::any msg;
  } cases[] = {
      {"READY without a ready packet", 1, int32_t{1}},
      {"PLAY carrying a ready packet", 2, ReadyPacket{}},
      {"FIN carrying text", 3, std::string("win")},
      {"REMATCH of 0", 5, int32_t{0}},
      {"REMATCH of 3", 5, int32_t{3}},
      {"REMATCH as a 64-bit int", 5, int64_t{1}},
      {"an unknown command", 9, MatchPlayRecord{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play(false);
    t.log().Clear();
    received.clear();
    transport->OnRecvInternal(c.cmd, c.msg);
    EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(fins.empty());
    EXPECT_EQ(Match::Opponent()->rematchAnswer, 0);
    EXPECT_TRUE(t.log().Contains("refused") || t.log().Contains("Match101.OnReceive_Unknown_command_:_9"));
    Match::Close(false);
  }
}

TEST_F(MatchTest, TheWireFormCarriesOnlyTheMatchKinds) {
  const std::pair<PACKET, std::any> kinds[] = {
      {PACKET::READY, ReadyPacket{Json{{"lv", 7}}, Json{{"deck", {1, 2}}}}},
      {PACKET::PLAY, MatchPlayRecord{Json{{"tap", {3, 4}}}}},
      {PACKET::FIN, MatchFinRecord{Json{{"score", 99}}}},
      {PACKET::REMATCH, int32_t{2}},
  };
  for (const auto& [cmd, msg] : kinds) {
    auto bytes = MatchImplBase::ObjectToByteArray(cmd, msg);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(cmd));
    auto back = MatchImplBase::ByteArrayToObject(bytes, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), msg.type());
  }
  EXPECT_EQ(std::any_cast<int32_t>(*MatchImplBase::ByteArrayToObject(MatchImplBase::ObjectToByteArray(PACKET::REMATCH, int32_t{2}), 1)), 2);
  EXPECT_TRUE(MatchImplBase::ObjectToByteArray(PACKET::PLAY, std::string("text")).empty());

  auto frame = [](const std::string& text) {
    const std::string framed = "\x02" + text;  // a PLAY packet
    return std::vector<uint8_t>(framed.begin(), framed.end());
  };
  const std::pair<const char*, std::vector<uint8_t>> refused[] = {
      {"another type", frame(R"({"t":"System.IO.FileInfo","v":{"path":"/etc"}})")},
      {"not JSON", frame("\x01\x02garbage")},
      {"no kind", frame(R"({"v":1})")},
      {"int out of range", frame(R"({"t":"Int32","v":4294967296})")},
      {"ready packet without data", frame(R"({"t":"ReadyPacket","v":{}})")},
      {"past the size bound", frame(R"({"t":"PlayRecord","v":")" + std::string(MatchImplBase::kMaxPacketBytes, 'x') + "\"}")},
      {"nothing after the command", std::vector<uint8_t>{2}},
  };
  for (const auto& [name, bytes] : refused) {
    SCOPED_TRACE(name);
    t.log().Clear();
    EXPECT_FALSE(MatchImplBase::ByteArrayToObject(bytes, 1));
    EXPECT_TRUE(t.log().Contains("MatchImplBase.ByteArrayToObject : refused"));
  }
}

TEST_F(MatchTest, TheLoopbackOpensAfterASecondAndMirrorsThePlayer) {
  Match::SetActive(std::make_shared<MatchEditor101>());
  EXPECT_EQ(Match::TypeName(), "account.MatchEditor101");
  const double start = engine::Time::time();
  double openedAt = -1, readyAt = -1;
  Match::Open(1, [&](bool ok) {
    opens.push_back(ok);
    openedAt = engine::Time::time();
  });
  ASSERT_TRUE(t.RunUntil([&] { return !opens.empty(); }));
  EXPECT_EQ(opens, std::vector<bool>{true});
  EXPECT_NEAR(openedAt - start, 1.0, 0.05);
  EXPECT_TRUE(Match::IsMaster());
  EXPECT_TRUE(Match::IsOpen());
  EXPECT_EQ(Match::GameVariant(), 1);

  const Json data{{"name", "Alex"}, {"level", 12}};
  Match::Ready(data, Json("ready!"), [&](const Match::User& opponent, const Json& message) {
    readies.emplace_back(opponent.userData, message);
    readyAt = engine::Time::time();
  });
  ASSERT_TRUE(t.RunUntil([&] { return !readies.empty(); }));
  EXPECT_NEAR(readyAt - openedAt, 1.0, 0.05);
  EXPECT_EQ(readies[0].first, data);
  EXPECT_EQ(readies[0].second, Json("ready!"));
  EXPECT_EQ(MatchImplBase::state(), STATE::PLAY);

  std::vector<MatchPlayRecord> sent;
  Match::OnSend().Subscribe([&](const MatchPlayRecord& r) { sent.push_back(r); });
  Match::Send(MatchPlayRecord{Json{{"tap", 5}}});
  EXPECT_EQ(sent.size(), 1u);
  ASSERT_TRUE(t.RunUntil([&] { return !received.empty(); }));
  EXPECT_EQ(received[0], (MatchPlayRecord{Json{{"tap", 5}}}));

  Match::Fin(MatchFinRecord{Json{{"score", 3}}});
  EXPECT_EQ(MatchImplBase::state(), STATE::FIN);
  t.RunFor(1.5);
  EXPECT_EQ(fins.size(), 1u) << "the FIN is not echoed";

  Match::ReMatch(true, [&](bool r) { rematches.push_back(r); });
  ASSERT_TRUE(t.RunUntil([&] { return !rematches.empty(); }));
  EXPECT_EQ(rematches, std::vector<bool>{true});
  EXPECT_EQ(MatchImplBase::state(), STATE::OPENED);
  Match::Close(false);
  EXPECT_EQ(MatchImplBase::state(), STATE::NONE);
}

}  // namespace
