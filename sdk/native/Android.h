#pragma once
// The device's own Java classes as the platform code reaches them through the bridge:
// the default locale, the build version, the cameras, the advertising id (Google's
// client and the Amazon secure setting), the display metrics of the current activity,
// intents started on it, system features and the web view's version. What they answer
// is a DeviceFacts record a test may replace. Every call goes through the Bridge.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/native/NativeInterfaceListener.h"

namespace sdk::native {

// "android.util.DisplayMetrics" of the default display.
struct DisplayMetrics {
  float density = 3;
  int densityDpi = 480;
  int heightPixels = 1920;
  int widthPixels = 1080;
  float scaledDensity = 3;
  float xdpi = 480;
  float ydpi = 480;
};

// "android.content.Intent" as far as the platform code fills it.
struct Intent {
  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;
};

struct DeviceFacts {
  std::string country = "US";  // Locale.getDefault().getCountry(); may be empty
  std::string language = "en";
  int sdkInt = 33;  // Build.VERSION.SDK_INT
  std::string release = "13";
  bool hasCurrentActivity = true;
  // Google's advertising id client: the class may be missing, the info may be absent, the
  // call may throw; otherwise getId() answers advertisingId.
  bool hasAdvertisingIdClient = true;
  bool hasAdvertisingIdInfo = true;
  std::string advertisingIdError;  // set: getAdvertisingIdInfo throws with this message
  std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  std::string secureAdvertisingId;  // Settings$Secure "advertising_id" (Amazon devices)
  int cameras = 2;
  DisplayMetrics metrics;
  int contentWidth = 1080, contentHeight = 1920;  // the activity's root view
  std::string webViewVersion = "120.0.6099.230";
  std::string packageName = "com.ninefold.game";
  std::set<std::string> systemFeatures{"android.hardware.camera"};
  double totalMemoryMegabytes = 3712;
};

class Android {
 public:
  static std::string LocaleGetCountry();
  static std::string LocaleGetLanguage();
  static int BuildVersionSdkInt();
  static std::string BuildVersionRelease();
  static int CameraGetNumberOfCameras();
  // AdvertisingIdClient.getAdvertisingIdInfo(activity).getId(); throws JavaException
  // ("currentActivity is null", "AdIdClient is null", "AdInfo is null" or the set error).
  static std::string AdvertisingIdClientGetId();
  // Settings$Secure.getString(resolver, name); empty when unset.
  static std::string SecureGetString(const std::string& name);
  // The current activity's default display; throws without an activity.
  static DisplayMetrics GetMetrics();
  static std::pair<int, int> RootViewSize();
  static void StartActivity(const Intent& intent);
  static bool HasSystemFeature(const std::string& feature);
  static std::string WebViewCheckerGetWebViewVersion();
  static std::string GetPackageName();
  static double TotalMemoryMegabytes();
  // The application object's SetListener for low-memory reports.
  static void ApplicationSetListener(std::shared_ptr<MemoryListener> listener);

  // ---- test hooks ----
  static DeviceFacts Facts();
  static void SetFacts(DeviceFacts facts);
  static std::vector<Intent> StartedActivities();
  // Reports a low-memory event to the listener set last, on the plug-in's thread.
  static bool TrimMemory(int level, const std::string& pss);
  static void Reset();  // default facts, no intents, no memory listener
};

}  // namespace sdk::native
