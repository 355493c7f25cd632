#include "sdk/native/Android.h"

#include <mutex>

#include "sdk/native/Bridge.h"
#include "sdk/native/JavaException.h"
#include "sdk/native/ReportThread.h"

namespace sdk::native {
namespace {

struct State {
  std::mutex m;
  DeviceFacts facts;
  std::vector<Intent> intents;
  std::shared_ptr<MemoryListener> memoryListener;
};

State& S() {
  static State s;
  return s;
}

DeviceFacts Read() {
  std::lock_guard l(S().m);
  return S().facts;
}

void RequireActivity(const DeviceFacts& f) {
  if (!f.hasCurrentActivity) throw JavaException("currentActivity is null");
}

}  // namespace

std::string Android::LocaleGetCountry() {
  Bridge::Enter("Locale.getCountry");
  return Read().country;
}

std::string Android::LocaleGetLanguage() {
  Bridge::Enter("Locale.getLanguage");
  return Read().language;
}

int Android::BuildVersionSdkInt() {
  Bridge::Enter("Build$VERSION.SDK_INT");
  return Read().sdkInt;
}

std::string Android::BuildVersionRelease() {
  Bridge::Enter("Build$VERSION.RELEASE");
  return Read().release;
}

int Android::CameraGetNumberOfCameras() {
  Bridge::Enter("Camera.getNumberOfCameras");
  return Read().cameras;
}

std::string Android::AdvertisingIdClientGetId() {
  Bridge::Enter("AdvertisingIdClient.getAdvertisingIdInfo");
  DeviceFacts f = Read();
  RequireActivity(f);
  if (!f.hasAdvertisingIdClient) throw JavaException("AdIdClient is null");
  if (!f.advertisingIdError.empty()) throw JavaException(f.advertisingIdError);
  if (!f.hasAdvertisingIdInfo) throw JavaException("AdInfo is null");
  return f.advertisingId;
}

std::string Android::SecureGetString(const std::string& name) {
  Bridge::Enter("Settings$Secure.getString", {name});
  DeviceFacts f = Read();
  RequireActivity(f);
  return name == "advertising_id" ? f.secureAdvertisingId : std::string();
}

DisplayMetrics Android::GetMetrics() {
  Bridge::Enter("Display.getMetrics");
  DeviceFacts f = Read();
  RequireActivity(f);
  return f.metrics;
}

std::pair<int, int> Android::RootViewSize() {
  Bridge::Enter("View.getRootView");
  DeviceFacts f = Read();
  RequireActivity(f);
  return {f.contentWidth, f.contentHeight};
}

void Android::StartActivity(const Intent& intent) {
  Bridge::Enter("Activity.startActivity", {intent.action, intent.type});
  RequireActivity(Read());
  std::lock_guard l(S().m);
  S().intents.push_back(intent);
}

bool Android::HasSystemFeature(const std::string& feature) {
  Bridge::Enter("PackageManager.hasSystemFeature", {feature});
  DeviceFacts f = Read();
  RequireActivity(f);
  return f.systemFeatures.count(feature) != 0;
}

std::string Android::WebViewCheckerGetWebViewVersion() {
  Bridge::Enter("WebViewChecker.GetWebViewVersion");
  return Read().webViewVersion;
}

std::string Android::GetPackageName() {
  Bridge::Enter("Activity.getPackageName");
  DeviceFacts f = Read();
  RequireActivity(f);
  return f.packageName;
}

double Android::TotalMemoryMegabytes() {
  Bridge::Enter("ActivityManager.totalMem");
  return Read().totalMemoryMegabytes;
}

void Android::ApplicationSetListener(std::shared_ptr<MemoryListener> listener) {
  Bridge::Enter("Application.SetListener");
  std::lock_guard l(S().m);
  S().memoryListener = std::move(listener);
}

DeviceFacts Android::Facts() { return Read(); }

void Android::SetFacts(DeviceFacts facts) {
  std::lock_guard l(S().m);
  S().facts = std::move(facts);
}

std::vector<Intent> Android::StartedActivities() {
  std::lock_guard l(S().m);
  return S().intents;
}

bool Android::TrimMemory(int level, const std::string& pss) {
  std::shared_ptr<MemoryListener> listener;
  {
    std::lock_guard l(S().m);
    listener = S().memoryListener;
  }
  if (!listener) return false;
  ReportThread::Post([listener, level, pss] { listener->onTrimMemory(level, pss); });
  return true;
}

void Android::Reset() {
  ReportThread::WaitIdle();
  std::lock_guard l(S().m);
  S().facts = DeviceFacts{};
  S().intents.clear();
  S().memoryListener.reset();
}

}  // namespace sdk::native
