#pragma once
// The one entry through which the game reaches the phone: identity and version, the
// country, the advertising and vendor ids, screen metrics, native dialogs, sharing,
// photo and album picks, permissions, web and store pages. It checks arguments (a failed
// check is logged and the call goes on), names a recover point before every call that
// takes the player out of the app, caches a few answers and forwards the rest to one
// swappable implementation (the Android one unless a test sets another). Main thread,
// except the locale id, which any thread may ask.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/native/Android.h"
#include "src/platform/native/NativeInterfaceBase.h"

namespace platform {

class NativeInterface {
 public:
  static bool IsMusicPlaying();
  // Cached once known; a device that reports no country is asked again next time.
  static std::string GetCurrentLocaleID();
  static std::string GetBundleVersion();
  static int32_t GetBundleVersionCode();
  static int32_t GetAndroidAPILevel();
  static std::string GetBundleIdentifier();
  static engine::Vec2 GetContentSize();
  static engine::Vec2 GetDeviceSize();
  static bool CanOpenURL(const std::string& url);
  static void OpenURL(const std::string& url);
  static void OpenReviewPage(const std::string& appid);
  static void OpenStore(const std::string& appid);
  static bool IsCloudAvailable();
  // The stored "DeviceUniqueId", else the advertiser id, else a new GUID text + "_GUID";
  // stored once and kept.
  static std::string StaticAdvertiserIdentifier();
  // The implementation's advertiser id; "empty" becomes the profile's UUID.
  static std::string AdvertiserIdentifier();
  static std::string VendorIdentifier();
  static void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                          const std::string& negativeButton, BoolCallback callback);
  static void ShowWebPage(const std::string& url);
  static void ChoosePhotoAlbum(TextureCallback callback);
  static bool HasCamera();
  static void ShowShare(const std::string& title, const std::string& message);
  static void ShowShare(const std::string& title, const std::string& message, BoolCallback callback);
  static void ShowShare(const std::string& title, const std::string& message, std::shared_ptr<foundation::Texture2D> texture,
                        BoolCallback callback);
  static void TakePhoto(int32_t width, int32_t height, const std::string& fileName, PathCallback callback);
  static void SelectAlbum(int32_t width, int32_t height, const std::string& fileName, PathCallback callback);
  static void GrantPermission(const std::string& permission, IntCallback callback);
  static int32_t HasPermission(const std::string& permission);
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        BoolCallback callback);
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        const std::string& negativeButton, BoolCallback callback);
  static float GetUsedMemoryByMegabytes();
  // The current display's metrics, read once (Android only: elsewhere there are none).
  static std::optional<sdk::native::DisplayMetrics> DisplayMetrics();
  // A diagonal of at least 6 inches on Android; never elsewhere.
  static bool IsTablet();
  // Cached while non-zero.
  static float ScreenDPI();
  static float GetScreenDPI();
  static std::string GetWebViewVersion();
  static void SetPreferredMinViewSize(float width, float height);

  // The implementation calls go to (an AndroidExt unless set).
  static std::shared_ptr<NativeInterfaceBase> Impl();
  static void SetImpl(std::shared_ptr<NativeInterfaceBase> impl);
};

}  // namespace platform
