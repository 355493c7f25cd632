#pragma once
// A test's own assets folder (removed at the end) and a headless App over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/testing/TestApp.h"

namespace scenetest {

class TempAssets {
 public:
  TempAssets() {
    root_ = std::filesystem::temp_directory_path() /
            ("nf-scene-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    app_.reset();
    std::filesystem::remove_all(root_);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void Write(const std::string& name, const std::string& bytes) {
    std::filesystem::path p = root_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // A fresh App over the folder (the last one goes first).
  engine::test::TestApp& Start() {
    app_.reset();
    engine::test::TestAppOptions o;
    o.assetsRoot = root_.string();
    app_ = std::make_unique<engine::test::TestApp>(o);
    return *app_;
  }
  engine::test::TestApp& app() { return *app_; }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::test::TestApp> app_;
};

}  // namespace scenetest
