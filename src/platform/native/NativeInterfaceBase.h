#pragma once
// What the native interface forwards to: one implementation of the phone's side. Every
// operation has a harmless default, which is what a device without the plug-in answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "src/foundation/toolkit/Texture2D.h"

namespace platform {

using BoolCallback = std::function<void(bool)>;
using PathCallback = std::function<void(const std::string& path)>;
using IntCallback = std::function<void(int)>;
using TextureCallback = std::function<void(std::shared_ptr<foundation::Texture2D>)>;

class NativeInterfaceBase {
 public:
  virtual ~NativeInterfaceBase() = default;

  virtual bool IsMusicPlaying() { return false; }
  virtual std::string GetCurrentLocaleID() { return "KR"; }
  virtual std::string GetBundleVersion();
  virtual int32_t GetBundleVersionCode() { return 0; }
  virtual int32_t GetAndroidAPILevel() { return 0; }
  virtual std::string GetBundleIdentifier();
  virtual std::string VendorIdentifier() { return "empty"; }
  virtual std::string AdvertiserIdentifier() { return "empty"; }
  virtual engine::Vec2 GetContentSize() { return {0, 0}; }
  virtual engine::Vec2 GetDeviceSize() { return {0, 0}; }
  virtual bool CanOpenURL(const std::string&) { return true; }
  virtual void OpenURL(const std::string&) {}
  virtual void OpenStore(const std::string&) {}
  virtual void OpenReviewPage(const std::string&) {}
  virtual bool IsCloudAvailable() { return false; }
  virtual bool SaveUserDataToCloud() { return false; }
  virtual bool LoadUserDataFromCloud() { return false; }
  // Never calls back.
  virtual void SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton, BoolCallback callback);
  virtual void ShowWebPage(const std::string& url);
  virtual void ChoosePhotoAlbum(TextureCallback callback);
  virtual bool HasCamera() { return true; }
  virtual void ShowShare(const std::string&, const std::string&) {}
  // The callback's bool is true when the share was cancelled.
  virtual void ShowShare(const std::string&, const std::string&, BoolCallback) {}
  virtual void ShowShare(const std::string&, const std::string&, std::shared_ptr<foundation::Texture2D>, BoolCallback) {}
  virtual void TakePhoto(int32_t, int32_t, const std::string&, PathCallback) {}
  // 2 granted; 1 not yet, a request may be made; anything else refused.
  virtual void GrantPermission(const std::string&, IntCallback) {}
  virtual int32_t HasPermission(const std::string&) { return 0; }
  virtual void SelectAlbum(int32_t, int32_t, const std::string&, PathCallback) {}
  virtual void ShowAlert(const std::string&, const std::string&, const std::string&, BoolCallback) {}
  virtual void ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&, BoolCallback) {}
  virtual float GetUsedMemoryByMegabytes() { return 0; }
  virtual float GetScreenDPI();
  virtual std::string GetWebViewVersion() { return "Unknown"; }
  virtual void SetPreferredMinViewSize(float, float) {}
};

// An implementation that keeps every default.
class DummyExt final : public NativeInterfaceBase {};

}  // namespace platform
