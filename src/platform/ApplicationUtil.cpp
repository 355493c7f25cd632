#include "src/platform/ApplicationUtil.h"

#include "engine/app/Application.h"
#include "src/platform/PlatformContext.h"

namespace platform {
namespace {

using engine::RuntimePlatform;

bool Configured(StoreType t) { return PlatformContext::storeType() == t; }
bool Running(RuntimePlatform p) { return engine::Application::platform() == p; }

}  // namespace

bool ApplicationUtil::HasNotStore() { return Configured(StoreType::None); }
bool ApplicationUtil::IsAppleStore() { return Configured(StoreType::AppleStore); }
bool ApplicationUtil::IsGoogleStore() { return Configured(StoreType::GoogleStore); }
bool ApplicationUtil::IsAmazonStore() { return Configured(StoreType::AmazonStore); }
bool ApplicationUtil::IsMacAppStore() { return Configured(StoreType::MacAppStore); }
bool ApplicationUtil::IsWindowsStore() { return Configured(StoreType::WindowsStore); }
bool ApplicationUtil::IsWindowsStandAlone() { return Configured(StoreType::WindowsStandAlone); }
bool ApplicationUtil::IsLinuxStandAlone() { return Configured(StoreType::LinuxStandAlone); }

bool ApplicationUtil::IsRuntimeAndroid() { return Running(RuntimePlatform::Android); }
bool ApplicationUtil::IsRuntimeIOS() { return Running(RuntimePlatform::IPhonePlayer); }
bool ApplicationUtil::IsRuntimeOSX() { return Running(RuntimePlatform::OSXPlayer); }
bool ApplicationUtil::IsRuntimeLinux() { return Running(RuntimePlatform::LinuxPlayer); }
bool ApplicationUtil::IsRuntimeWindows() { return Running(RuntimePlatform::WindowsPlayer); }
bool ApplicationUtil::IsRuntimeGoogleStore() { return IsRuntimeAndroid() && IsGoogleStore(); }
bool ApplicationUtil::IsRuntimeAmazonStore() { return IsRuntimeAndroid() && IsAmazonStore(); }
bool ApplicationUtil::IsRuntimeAppleStore() { return IsRuntimeIOS() && IsAppleStore(); }
bool ApplicationUtil::IsRuntimeMacAppStore() { return IsRuntimeOSX() && IsMacAppStore(); }
bool ApplicationUtil::IsRuntimeWindowsStore() { return IsRuntimeWindows() && IsWindowsStore(); }

std::string ApplicationUtil::AppName() {
  const std::string id = engine::Application::identifier();
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(dot + 1);
}

}  // namespace platform
