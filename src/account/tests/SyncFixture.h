#pragma once
// The login fixture with the sync peer beside the login peer and the sync client booted
// as the game boots it, with two small converters ("gamedata" and "walletdata") whose
// game data a test sets and reads, and a conflict resolver whose choice a test sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "peer/sync/SyncService.h"
#include "src/account/sync/DuplicateLoginResolver.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/account/tests/LoginFixture.h"

namespace accounttest {

using account::sync::DataObjectMap;
using account::sync::DataObjectPtr;
using account::sync::MirrowenHelper;
using account::sync::ResolveDataConflictResult;
using account::sync::SyncResult;

struct TextObject final : account::sync::DataObjectBase {
  explicit TextObject(std::string text) : text(std::move(text)) {}
  std::string text;
  std::string ToJsonStr() const override { return text; }
};

// One part of the game's data: a text per index. "bad" cannot be read back.
class TextConverter final : public account::sync::DataConverterBase {
 public:
  TextConverter(std::string key, std::vector<std::string>* journal) : key(std::move(key)), journal(journal) {}
  std::string key;
  std::vector<std::string>* journal;  // "clear <key>" and "save <data key>", in call order
  bool ready = true;
  std::vector<int32_t> indices{-1};
  std::map<int32_t, std::string> game;  // the game's data by index

  std::string Key() const override { return key; }
  bool IsReadyToSync() const override { return ready; }
  DataObjectPtr LoadFromClient(int32_t index) override {
    return std::make_shared<TextObject>(game.count(index) ? game[index] : "{}");
  }
  void ClearDataBeforeSaveToClient(const DataObjectMap&) override { journal->push_back("clear " + key); }
  void SaveToClient(const DataObjectPtr& data) override {
    journal->push_back("save " + data->Key);
    game[data->Index] = data->ToJsonStr();
  }
  DataObjectPtr LoadFromJsonStr(const std::string& jsonStr) override {
    if (jsonStr == "bad") throw std::runtime_error("unreadable object");
    return std::make_shared<TextObject>(jsonStr);
  }
  std::vector<int32_t> GetAllClientDataIndices() const override { return indices; }
};

class ScriptedConflictResolver final : public account::sync::IDataConflictResolver {
 public:
  ResolveDataConflictResult choice = ResolveDataConflictResult::SelectServer;
  bool ready = true;
  struct Asked {
    std::string clientStamp, serverStamp;
    std::vector<std::pair<std::string, int32_t>> server;  // data key and index
    std::map<std::string, std::string> serverTexts;
  };
  std::vector<Asked> asked;
  std::function<void()> whileChoosing;  // e.g. another device writes meanwhile
  bool IsReadyToResolve() const override { return ready; }
  engine::Task<ResolveDataConflictResult> Execute(const std::string& clientLastUpdatedAt, const DataObjectMap&,
                                                  const std::string& serverLastUpdatedAt,
                                                  const DataObjectMap& serverData) override {
    Asked a{clientLastUpdatedAt, serverLastUpdatedAt, {}, {}};
    for (const auto& [key, object] : serverData) {
      a.server.emplace_back(key, object->Index);
      a.serverTexts[key] = object->ToJsonStr();
    }
    asked.push_back(std::move(a));
    if (whileChoosing) whileChoosing();
    return engine::FromResult(choice);
  }
};

class SyncTest : public LoginTest {
 protected:
  SyncTest() : sync(peer.Add<peer::SyncService>(login)) {
    timeOutSec = 2;
    otherServices = [this](const std::string& root) {
      return R"(, "mirrowen": {"url": ")" + root + sync.root() + R"(", "timeOutSec": )" + std::to_string(timeOutSec) +
             R"(, "useAnonymousSync": )" + (anonymous ? "true" : "false") + "}";
    };
  }
  void SetUp() override {
    LoginTest::SetUp();
    Boot();
  }

  // What the composition root does at start-up, on the current device.
  void Boot() {
    journal.clear();
    game = std::make_shared<TextConverter>("gamedata", &journal);
    wallet = std::make_shared<TextConverter>("walletdata", &journal);
    game->game[-1] = R"({"level":1})";
    wallet->game[-1] = R"({"coins":10})";
    resolver = std::make_shared<ScriptedConflictResolver>();
    MirrowenHelper::Init();
    MirrowenHelper::AddDataConverter(game);
    MirrowenHelper::AddDataConverter(wallet);
    MirrowenHelper::SetDataConflictResolver(resolver);
    VantorHelper::SetDuplicateLoginResolver(std::make_shared<account::sync::DuplicateLoginResolver>());
    MirrowenHelper::OnCompleteDataSync().Subscribe(
        [this](SyncResult r, ResolveDataConflictResult c) { syncs.emplace_back(r, c); });
    MirrowenHelper::OnFailUploadData().Subscribe(
        [this](account::sync::UploadFailReason r) { uploadFailures.push_back(r); });
  }
  // The same device started again, booted.
  void RestartDevice() {
    Restart();
    Boot();
  }

  SyncResult LoginSync(LoginResult result = LoginResult::Success) {
    auto task = MirrowenHelper::SyncWithInitLoginResult(result, TYPE::NONE);
    EXPECT_TRUE(Finish(task));
    return task.IsCompletedSuccessfully() ? task.Result() : SyncResult::Fail;
  }
  // The sync peer's requests by path end ("UpdateData", ...), in order, after `from`.
  std::vector<std::string> SyncPaths(size_t from = 0) {
    std::vector<std::string> out;
    auto all = sync.requests().All();
    for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].path.substr(all[i].path.rfind('/') + 1));
    return out;
  }
  std::string Me() { return VantorHelper::UserId().value_or(""); }
  std::string Stamp() { return MirrowenHelper::LastUpdatedAt(); }
  // Frames until no request is running any more and its answer has been taken in.
  void Settle() {
    EXPECT_TRUE(Until([] { return SvcModule::Network::WebRequestHelper::RunningRequestCount() == 0; }));
    app->RunFrames(5);
  }

  bool anonymous = true;
  peer::SyncService& sync;
  std::vector<std::string> journal;
  std::shared_ptr<TextConverter> game, wallet;
  std::shared_ptr<ScriptedConflictResolver> resolver;
  std::vector<std::pair<SyncResult, ResolveDataConflictResult>> syncs;
  std::vector<account::sync::UploadFailReason> uploadFailures;
};

}  // namespace accounttest
