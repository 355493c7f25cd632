#pragma once
// The Android side of the native interface, over the maker's plug-in and the device's
// Java classes (the sdk/native stand-ins in this build). It owns the vendor id rule and
// the pending callbacks of the plug-in's dialogs. Dialogs answer on Android only, but
// alerts, whose callers wait for the answer, on every platform; the plug-in's reports
// reach their callbacks on the main thread.
#include <string>

#include "src/platform/native/NativeInterfaceBase.h"

namespace platform {

class AndroidExt final : public NativeInterfaceBase {
 public:
  static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

  std::string GetCurrentLocaleID() override;
  int32_t GetBundleVersionCode() override;
  int32_t GetAndroidAPILevel() override;
  std::string VendorIdentifier() override;
  engine::Vec2 GetContentSize() override;
  engine::Vec2 GetDeviceSize() override;
  bool CanOpenURL(const std::string& url) override;
  void OpenURL(const std::string& url) override;
  void OpenStore(const std::string& appid) override;
  void OpenReviewPage(const std::string& appid) override;
  bool IsCloudAvailable() override { return false; }
  void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                   const std::string& negativeButton, BoolCallback callback) override;
  void ShowWebPage(const std::string& url) override;
  void ChoosePhotoAlbum(TextureCallback callback) override;
  bool HasCamera() override;
  void ShowShare(const std::string& title, const std::string& message) override;
  void ShowShare(const std::string& title, const std::string& message, BoolCallback callback) override;
  void ShowShare(const std::string& title, const std::string& message, std::shared_ptr<foundation::Texture2D> texture,
                 BoolCallback callback) override;
  void TakePhoto(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) override;
  void GrantPermission(const std::string& permission, IntCallback callback) override;
  int32_t HasPermission(const std::string& permission) override;
  void SelectAlbum(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 BoolCallback callback) override;
  void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                 const std::string& negativeButton, BoolCallback callback) override;
  float GetUsedMemoryByMegabytes() override;
  std::string GetWebViewVersion() override;

  // The device's advertising id (Google or Amazon store on Android); "empty" when there
  // is none or reading it failed (logged). Never throws.
  static std::string AdvertisingId();
  static bool IsValidAdvertisingId(const std::string& id);
  // The stored "DeviceUniqueId" while valid; else the advertising id, else a new GUID
  // text + "_GUID", stored and saved. The first valid id stays the device's for good.
  static std::string StaticAdvertiserIdentifier();
  // Lower-case hex MD5 of the text's bytes.
  static std::string Md5Hex(const std::string& text);

  // Extras nothing in the game calls.
  static bool HasSystemFeature(const std::string& feature);
  static int GetMediaVolume();
  static void SetMediaVolume(int volume);
  static void MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y);
  static void RemovePlusOneButton();

  // The plug-in's reports, on the main thread.
  static void alertButtonClickedEvent(const std::string& text);
  static void alertButtonCanceledEvent();
  static void shareClosedEvent(bool isCanceled);
  static void takePhotoSucceededEvent(const std::string& path);
  static void takePhotoCanceledEvent();
  static void selectAlbumSucceededEvent(const std::string& path);
  static void selectAlbumCanceledEvent();
  static void OnPermissionGranted(int granted);

  // The host's locale (LC_ALL, LC_MESSAGES, LANG) as the device's would read: its country
  // in upper case; for a locale that names none ("ko", "en"), its language in lower case,
  // as a device without a country answers; "en" for the C and POSIX locales and for none.
  static std::string HostLocaleID();

 private:
  // The two alert forms; the one-button form passes an empty negative text.
  void Alert(const std::string& title, const std::string& message, const std::string& positiveButton,
             const std::string& negativeButton, bool oneButton, BoolCallback callback);
};

}  // namespace platform
