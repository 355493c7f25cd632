#pragma once
// What the spreadsheet tests share: a headless app whose settings point the spreadsheet
// client at a sheets peer on 127.0.0.1, and a wait for a task.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/testing/TestApp.h"
#include "engine/web/Uri.h"
#include "peer/core/Peer.h"
#include "peer/sheets/SheetsService.h"
#include "src/devtools/solver/GoogleSheetManager.h"
#include "src/foundation/core/Configuration.h"
#include "src/network/testing/NetworkTestSupport.h"

namespace devtools::testing {

class SheetsPeerTest : public ::testing::Test {
 protected:
  static constexpr const char* kSheetId = "sheet-under-test";

  SheetsPeerTest() : app(Options()) {
    peer.Start();
    Configure(peer.baseUrl() + sheets.ExecPath(), 5);
  }
  ~SheetsPeerTest() override { SvcModule::ConfigurationSystem::Configuration::ResetForTesting(); }

  engine::test::TestAppOptions Options() {
    engine::test::TestAppOptions options;
    options.assetsRoot = assets.root();
    return options;
  }
  void Configure(const std::string& url, double timeoutSeconds) {
    assets.Write("svcmodule.configuration.json", "{\"" + std::string(GoogleSheetManager::WebAppUrlKey) + "\": \"" + url +
                                                     "\", \"" + GoogleSheetManager::TimeoutKey +
                                                     "\": " + std::to_string(timeoutSeconds) + "}");
    SvcModule::ConfigurationSystem::Configuration::ResetForTesting();
  }

  // Steps frames until the task has completed (or 10 s of real time pass).
  template <class T>
  engine::Task<T> Await(engine::Task<T> task) {
    EXPECT_TRUE(SvcModule::Network::testing::StepUntil(app, [&] { return task.IsCompleted(); }, 1.0 / 60, 10))
        << "the task did not complete";
    return task;
  }
  void RunUntil(const std::function<bool()>& pred) {
    EXPECT_TRUE(SvcModule::Network::testing::StepUntil(app, pred, 1.0 / 60, 10));
  }

  // The fields of every form the peer received, in order.
  std::vector<engine::web::QueryPairs> Forms() {
    std::vector<engine::web::QueryPairs> out;
    for (const auto& r : sheets.requests().All()) out.push_back(engine::web::ParseQuery(r.body));
    return out;
  }

  SvcModule::Network::testing::TempAssets assets;
  engine::test::TestApp app;
  peer::Peer peer;
  peer::SheetsService& sheets = peer.Add<peer::SheetsService>();
};

}  // namespace devtools::testing
