#pragma once
// A headless App with the platform's state fresh, the native stand-ins reset and the
// facade answering from a fake device whose country and vendor id a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/TaskService.h"
#include "engine/testing/TestApp.h"
#include "sdk/native/Android.h"
#include "sdk/native/AndroidPermission.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/IOSDevice.h"
#include "sdk/native/ReportThread.h"
#include "sdk/native/TollaryExt.h"
#include "sdk/notifications/LocalNotification.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/native/NativeInterface.h"

namespace platformtest {

struct FakeDevice final : platform::NativeInterfaceBase {
  std::string locale = "US";
  std::string vendor = "vendor-id";
  int32_t apiLevel = 33;
  std::string GetCurrentLocaleID() override { return locale; }
  std::string VendorIdentifier() override { return vendor; }
  int32_t GetAndroidAPILevel() override { return apiLevel; }
};

inline void ResetStandIns() {
  sdk::native::TollaryExt::Reset();
  sdk::native::Android::Reset();
  sdk::native::Bridge::Clear();
  sdk::native::AndroidPermission::Reset();
  sdk::native::IOSDevice::Reset();
  sdk::notifications::LocalNotification::instance().Reset();
}

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    t.app().Service<engine::TaskService>();  // drains what other threads post, as in the game
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    ResetStandIns();
  }
  ~PlatformTest() override {
    SvcPlatform::Diagnostics::Debugger::ResetForTesting();
    ResetStandIns();
  }

  // The facade answers from `device` (made when first asked for).
  FakeDevice& Device() {
    if (!device_) {
      device_ = std::make_shared<FakeDevice>();
      platform::NativeInterface::SetImpl(device_);
    }
    return *device_;
  }
  void Verbose() { SvcPlatform::Diagnostics::Debugger::SetEnableLocalLog(true); }
  // Every line that contains `fragment`, in order.
  std::vector<std::string> Lines(const std::string& fragment) {
    std::vector<std::string> out;
    for (auto& l : t.log().lines())
      if (l.text.find(fragment) != std::string::npos) out.push_back(l.text.substr(l.text.find(fragment)));
    return out;
  }

  engine::test::TestApp t;
  std::shared_ptr<FakeDevice> device_;
};

}  // namespace platformtest
