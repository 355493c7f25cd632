#include "src/foundation/core/Debugger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"
#include "src/foundation/core/ColoredDebug.h"
#include "src/foundation/core/Tollary/Debugger.h"
#include "engine/prefs/Prefs.h"

namespace {

using SvcPlatform::Diagnostics::ColoredDebug;
using SvcPlatform::Diagnostics::DebugColor;
using SvcPlatform::Diagnostics::Debugger;
using SvcPlatform::Diagnostics::IDebuggerInitializer;
using SvcPlatform::Diagnostics::LogLevel;
using SvcPlatform::Diagnostics::LogLevelMethods;

class FakeInitializer : public IDebuggerInitializer {
 public:
  bool IsDebuggerBlocked() override { return blocked.load(); }
  std::atomic<bool> blocked{false};
};

struct Forwarded {
  LogLevel level;
  std::string text;
  std::thread::id thread;
};

class DebuggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debugger::ResetForTesting();
    initializer = std::make_shared<FakeInitializer>();
    Debugger::SetDebuggerInitializer(initializer);
    Debugger::OnBeforeSplashScreen();
    Debugger::OnSendAllowedLog().Subscribe([this](LogLevel level, const std::string& text) {
      std::lock_guard lock(mutex);
      forwarded.push_back({level, text, std::this_thread::get_id()});
    });
    t.log().Clear();
  }
  void TearDown() override { Debugger::ResetForTesting(); }

  std::vector<Forwarded> Received() {
    std::lock_guard lock(mutex);
    return forwarded;
  }
  // Console lines whose text is exactly `text`.
  std::vector<engine::test::LoggedLine> Written(const std::string& text) {
    std::vector<engine::test::LoggedLine> out;
    for (auto& l : t.log().lines())
      if (l.text == text) out.push_back(l);
    return out;
  }
  std::string MainPrefix() { return "M|" + std::to_string(engine::Time::frameCount()) + "|"; }

  engine::test::TestApp t;
  std::shared_ptr<FakeInitializer> initializer;
  std::mutex mutex;
  std::vector<Forwarded> forwarded;
};

struct LevelCase {
  const char* name;
  LogLevel level;
  bool localLog;
  bool onWorker;
  std::optional<engine::LogType> written;  // console kind, none when not written
  LogLevel forwardedAs;
};

TEST_F(DebuggerTest, LinesAreFilteredWrittenAndForwardedByLevel) {
  const LevelCase cases[] = {
      {"verbose below the level is only forwarded", LogLevel::Verbose, false, false, std::nullopt, LogLevel::Verbose},
      {"debug below the level is only forwarded", LogLevel::Debug, false, false, std::nullopt, LogLevel::Debug},
      {"verbose with local log is written plain, echoed as info", LogLevel::Verbose, true, false,
       engine::LogType::Log, LogLevel::Info},
      {"info is written plain", LogLevel::Info, false, false, engine::LogType::Log, LogLevel::Info},
      {"warning from a worker", LogLevel::Warning, false, true, engine::LogType::Warning, LogLevel::Warning},
      {"error is a console error", LogLevel::Error, false, false, engine::LogType::Error, LogLevel::Error},
      {"assert level is a console error, echoed as error", LogLevel::Assert, false, false, engine::LogType::Error,
       LogLevel::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Debugger::SetEnableLocalLog(c.localLog);
    {
      std::lock_guard lock(mutex);
      forwarded.clear();
    }
    t.log().Clear();
    t.RunFrames(1);
    std::string expected;
    std::thread::id logger;
    if (c.onWorker) {
      std::thread worker([&] {
        expected = "T" + std::to_string(Debugger::CurrentManagedThreadId()) + "|x";
        logger = std::this_thread::get_id();
        Debugger::Log(c.level, "x");
      });
      worker.join();
    } else {
      expected = MainPrefix() + "x";
      logger = std::this_thread::get_id();
      Debugger::Log(c.level, "x");
    }
    auto lines = Written(expected);
    if (c.written) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].type, *c.written);
    } else {
      EXPECT_TRUE(lines.empty());
    }
    auto got = Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].level, c.forwardedAs);
    EXPECT_EQ(got[0].text, expected);
    EXPECT_EQ(got[0].thread, logger);  // subscribers run on the thread that logged
  }
}

TEST_F(DebuggerTest, MainThreadPrefixCarriesTheFrameNumber) {
  t.RunFrames(7);
  ASSERT_EQ(engine::Time::frameCount(), 7);
  Debugger::Info("x");
  EXPECT_EQ(Written("M|7|x").size(), 1u);
}

TEST_F(DebuggerTest, BeforeTheMainThreadIsKnownEveryLineCarriesTheThreadForm) {
  Debugger::SetMainThreadId(0);
  Debugger::Info("x");
  EXPECT_EQ(Written("T" + std::to_string(Debugger::CurrentManagedThreadId()) + "|x").size(), 1u);
}

TEST_F(DebuggerTest, BlockedInitializerStopsEveryForwardButNotTheConsole) {
  initializer->blocked = true;
  Debugger::Verbose("hidden");
  Debugger::Warning("shown");
  Debugger::Assert(false, "failed");
  engine::Console::LogError("direct");
  EXPECT_TRUE(Received().empty());
  EXPECT_EQ(Written(MainPrefix() + "shown").size(), 1u);
  EXPECT_EQ(Written("direct").size(), 1u);
}

TEST_F(DebuggerTest, WithoutInitializerNothingIsForwarded) {
  Debugger::ResetForTesting();
  int calls = 0;
  Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string&) { ++calls; });
  Debugger::OnBeforeSplashScreen();
  Debugger::Verbose("x");
  Debugger::Error("y");
  Debugger::Assert(false, "z");
  EXPECT_EQ(calls, 0);
}

TEST_F(DebuggerTest, FailedAssertLogsOnceAndIsForwardedAsErrorThenAssert) {
  Debugger::Assert(true, "never");
  EXPECT_TRUE(Received().empty());
  EXPECT_TRUE(t.log().lines().empty());

  Debugger::SetCurrentLogLevel(LogLevel::Info);
  Debugger::Assert(false, "a b c");
  auto lines = t.log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, engine::LogType::Error);
  EXPECT_EQ(lines[0].text.rfind("[ASSERT]_a_b_c\n", 0), 0u) << lines[0].text;
  EXPECT_EQ(lines[0].text.find("M|"), std::string::npos);
  auto got = Received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].level, LogLevel::Error);
  EXPECT_EQ(got[1].level, LogLevel::Assert);
  EXPECT_EQ(got[0].text, lines[0].text);
  EXPECT_EQ(got[1].text, lines[0].text);
}

TEST_F(DebuggerTest, AssertTraceStartsAtTheCaller) {
  auto split = [](const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t pos; (pos = s.find('\n', start)) != std::string::npos; start = pos + 1) out.push_back(s.substr(start, pos - start));
    return out;
  };
  auto here = split(engine::Console::CurrentStackTrace());
  Debugger::Assert(false, "");
  auto lines = t.log().lines();
  ASSERT_EQ(lines.size(), 1u);
  auto trace = split(lines[0].text.substr(std::string("[ASSERT]_\n").size()));
  // Both traces are taken from this test body (at different call sites), so once the
  // facade's own frame is gone they are as long and share every outer frame.
  ASSERT_EQ(trace.size(), here.size());
  ASSERT_GT(trace.size(), 2u);
  EXPECT_TRUE(std::equal(trace.begin() + 2, trace.end(), here.begin() + 2));
}

TEST_F(DebuggerTest, AtSilentOnlySilentLinesAreWrittenAndAssertIsForwardedOnce) {
  Debugger::SetCurrentLogLevel(LogLevel::Silent);
  Debugger::Error("e");
  Debugger::Log(LogLevel::Silent, "s");
  Debugger::Assert(false, "q");
  EXPECT_TRUE(Written(MainPrefix() + "e").empty());
  auto silent = Written(MainPrefix() + "s");
  ASSERT_EQ(silent.size(), 1u);
  EXPECT_EQ(silent[0].type, engine::LogType::Log);
  EXPECT_EQ(t.log().lines().size(), 1u);
  auto got = Received();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].level, LogLevel::Error);  // below the level: forwarded as logged
  EXPECT_EQ(got[1].level, LogLevel::Info);   // the silent line, echoed as a plain message
  EXPECT_EQ(got[2].level, LogLevel::Assert);
  EXPECT_EQ(got[2].text.rfind("[ASSERT]_q\n", 0), 0u);
}

TEST_F(DebuggerTest, CategoryLinesAreNeverWrittenOrForwardedWithAnEmptySet) {
  EXPECT_FALSE(Debugger::IsAllowedCategory("net"));
  Debugger::LogWithCategory("net", LogLevel::Error, "x");
  Debugger::LogWithCategory("net", LogLevel::Verbose, "x");
  EXPECT_TRUE(t.log().lines().empty());
  EXPECT_TRUE(Received().empty());
}

TEST_F(DebuggerTest, DirectLevelHoldsUntilTheSwitchIsSetAgain) {
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Info);  // derived at install, switch off
  Debugger::SetCurrentLogLevel(LogLevel::Error);
  Debugger::Warning("w1");
  EXPECT_TRUE(Written(MainPrefix() + "w1").empty());
  Debugger::SetEnableLocalLog(false);
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Info);
  Debugger::Warning("w2");
  EXPECT_EQ(Written(MainPrefix() + "w2").size(), 1u);
  Debugger::SetEnableLocalLog(true);
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Verbose);
}

TEST_F(DebuggerTest, ConsoleEchoForwardsOtherWritersByTheirKind) {
  const std::pair<engine::LogType, LogLevel> cases[] = {
      {engine::LogType::Log, LogLevel::Info},       {engine::LogType::Warning, LogLevel::Warning},
      {engine::LogType::Error, LogLevel::Error},    {engine::LogType::Assert, LogLevel::Assert},
      {engine::LogType::Exception, LogLevel::Assert},
  };
  for (auto [kind, level] : cases) {
    engine::Console::Write(kind, "direct");
    auto got = Received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().level, level);
    EXPECT_EQ(got.back().text, "direct");
  }
  EXPECT_EQ(Received().size(), 5u);
}

TEST_F(DebuggerTest, UnsubscribedHandlersAreNoLongerCalled) {
  int calls = 0;
  int id = Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string&) { ++calls; });
  Debugger::Verbose("one");
  Debugger::OnSendAllowedLog().Unsubscribe(id);
  Debugger::Verbose("two");
  EXPECT_EQ(calls, 1);
}

TEST_F(DebuggerTest, ManyThreadsLogAndSubscribeAtOnce) {
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int k = 0; k < 200; ++k) {
        int id = Debugger::OnSendAllowedLog().Subscribe([&](LogLevel, const std::string&) { ++calls; });
        Debugger::Verbose("x");
        Debugger::OnSendAllowedLog().Unsubscribe(id);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(Received().size(), 800u);
  EXPECT_GE(calls.load(), 800);
  EXPECT_EQ(Debugger::OnSendAllowedLog().Count(), 1u);
}

TEST_F(DebuggerTest, OlderFacadeForwardsAtItsLevels) {
  using Old = Tollary::Diagnostics::Debugger;
  Old::Log("a");
  Old::LogWarning("b");
  Old::LogError("c");
  Old::Debug("d");
  auto got = Received();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].level, LogLevel::Verbose);
  EXPECT_EQ(got[1].level, LogLevel::Warning);
  EXPECT_EQ(got[2].level, LogLevel::Error);
  EXPECT_EQ(got[3].level, LogLevel::Debug);
  Old::SetEnableLocalLog(true);
  EXPECT_TRUE(Debugger::EnableLocalLog());
  EXPECT_EQ(Debugger::CurrentLogLevel(), LogLevel::Verbose);
}

TEST(LogLevelMethodsTest, ConversionsFollowTheTable) {
  const std::pair<engine::LogType, LogLevel> from[] = {
      {engine::LogType::Error, LogLevel::Error},     {engine::LogType::Assert, LogLevel::Assert},
      {engine::LogType::Warning, LogLevel::Warning}, {engine::LogType::Log, LogLevel::Info},
      {engine::LogType::Exception, LogLevel::Assert}, {static_cast<engine::LogType>(99), LogLevel::Verbose},
  };
  for (auto [kind, level] : from) EXPECT_EQ(LogLevelMethods::FromLogType(kind), level);

  const std::tuple<LogLevel, engine::LogType, const char*> to[] = {
      {LogLevel::Verbose, engine::LogType::Log, "V"}, {LogLevel::Debug, engine::LogType::Log, "D"},
      {LogLevel::Info, engine::LogType::Log, "I"},    {LogLevel::Warning, engine::LogType::Warning, "W"},
      {LogLevel::Error, engine::LogType::Error, "E"}, {LogLevel::Assert, engine::LogType::Assert, "A"},
      {LogLevel::Silent, engine::LogType::Log, "S"},
  };
  for (auto [level, kind, prefix] : to) {
    EXPECT_EQ(LogLevelMethods::ToLogType(level), kind);
    EXPECT_EQ(LogLevelMethods::ToPrefix(level), prefix);
  }
}

TEST(ColoredDebugTest, WritesColouredPlainLinesPastTheLevel) {
  engine::test::TestApp t;
  Debugger::ResetForTesting();
  Debugger::SetCurrentLogLevel(LogLevel::Silent);
  const std::pair<DebugColor, const char*> cases[] = {
      {DebugColor::Cyan, "00FFFF"},   {DebugColor::Lime, "00FF22"},   {DebugColor::Yellow, "FFFF00"},
      {DebugColor::White, "FFFFFF"},  {DebugColor::Orange, "FAD656"}, {DebugColor::Purple, "C99BFF"},
      {DebugColor::Red, "D77265"},
  };
  for (auto [color, code] : cases) {
    t.log().Clear();
    ColoredDebug::Log("hi", color);
    auto lines = t.log().lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_EQ(lines[0].text, std::string("<color=#") + code + ">hi</color>");
  }
  EXPECT_THROW(ColoredDebug::Log("hi", static_cast<DebugColor>(7)), std::out_of_range);
  Debugger::ResetForTesting();
}

TEST(ColoredDebugTest, StoredPrefixLineComesFirstWhenEnabled) {
  engine::test::TestApp t;
  EXPECT_FALSE(ColoredDebug::EnablePrefix());
  EXPECT_EQ(ColoredDebug::Prefix(), "#####################");
  engine::Prefs::SetInt("ColoredDebug_EnablePrefix", 2);  // on only when exactly 1
  EXPECT_FALSE(ColoredDebug::EnablePrefix());
  engine::Prefs::SetInt("ColoredDebug_EnablePrefix", 1);
  engine::Prefs::SetString("ColoredDebug_Prefix", "==");
  t.log().Clear();
  ColoredDebug::Log("msg", "123456");
  auto lines = t.log().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "<color=#123456>==</color>");
  EXPECT_EQ(lines[1].text, "<color=#123456>msg</color>");
}

}  // namespace
