#include "src/platform/native/NativeInterface.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/prefs/Prefs.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/Guid.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Platform.h"
#include "src/platform/Profile.h"
#include "src/platform/native/AndroidExt.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct FacadeState {
  std::shared_ptr<NativeInterfaceBase> impl;
  std::string currentLocaleID;
  std::optional<sdk::native::DisplayMetrics> displayMetrics;
  float screenDPI = 0;
};

detail::PerAppState<FacadeState>& S() {
  static detail::PerAppState<FacadeState> s;
  return s;
}

void Check(bool ok, const std::string& what) { Debugger::Assert(ok, "NativeInterface." + what + " instance is null or empty"); }

bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

}  // namespace

std::shared_ptr<NativeInterfaceBase> NativeInterface::Impl() {
  return S().Write([](FacadeState& s) {
    if (!s.impl) s.impl = std::make_shared<AndroidExt>();
    return s.impl;
  });
}

void NativeInterface::SetImpl(std::shared_ptr<NativeInterfaceBase> impl) {
  S().Write([&](FacadeState& s) { s.impl = std::move(impl); });
}

bool NativeInterface::IsMusicPlaying() { return Impl()->IsMusicPlaying(); }

std::string NativeInterface::GetCurrentLocaleID() {
  std::string cached = S().Read([](const FacadeState& s) { return s.currentLocaleID; });
  if (!cached.empty()) return cached;
  std::string id = Impl()->GetCurrentLocaleID();
  S().Write([&](FacadeState& s) { s.currentLocaleID = id; });
  return id;
}

std::string NativeInterface::GetBundleVersion() { return Impl()->GetBundleVersion(); }
int32_t NativeInterface::GetBundleVersionCode() { return Impl()->GetBundleVersionCode(); }
int32_t NativeInterface::GetAndroidAPILevel() { return Impl()->GetAndroidAPILevel(); }
std::string NativeInterface::GetBundleIdentifier() { return Impl()->GetBundleIdentifier(); }
engine::Vec2 NativeInterface::GetContentSize() { return Impl()->GetContentSize(); }
engine::Vec2 NativeInterface::GetDeviceSize() { return Impl()->GetDeviceSize(); }

bool NativeInterface::CanOpenURL(const std::string& url) {
  Check(!url.empty(), "CanOpenURL url");
  return Impl()->CanOpenURL(url);
}

void NativeInterface::OpenURL(const std::string& url) {
  Check(!url.empty(), "OpenURL url");
  Platform::SetRecoverPoint("openurl");
  Impl()->OpenURL(url);
}

void NativeInterface::OpenReviewPage(const std::string& appid) {
  Platform::SetRecoverPoint("openReviewPage");
  Check(!appid.empty(), "OpenReviewPage appid");
  Impl()->OpenReviewPage(appid);
}

void NativeInterface::OpenStore(const std::string& appid) {
  Check(!appid.empty(), "OpenStore appid");
  Impl()->OpenStore(appid);
}

bool NativeInterface::IsCloudAvailable() { return Impl()->IsCloudAvailable(); }

std::string NativeInterface::StaticAdvertiserIdentifier() {
  if (engine::Prefs::HasKey("DeviceUniqueId")) return engine::Prefs::GetString("DeviceUniqueId", "");
  std::string id = Impl()->AdvertiserIdentifier();
  if (id == "empty") id = Guid::NewText() + "_GUID";
  engine::Prefs::SetString("DeviceUniqueId", id);
  engine::Prefs::Save();
  return id;
}

std::string NativeInterface::AdvertiserIdentifier() {
  std::string id = Impl()->AdvertiserIdentifier();
  return id == "empty" ? Profile::UUID() : id;
}

std::string NativeInterface::VendorIdentifier() { return Impl()->VendorIdentifier(); }

void NativeInterface::SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                                  const std::string& negativeButton, BoolCallback callback) {
  Check(!title.empty(), "SystemAlert title");
  Check(!positiveButton.empty(), "SystemAlert positiveButton");
  Check(!negativeButton.empty(), "SystemAlert negativeButton");
  Platform::SetRecoverPoint("alert");
  Impl()->SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void NativeInterface::ShowWebPage(const std::string& url) {
  Check(!url.empty(), "ShowWebPage url");
  Platform::SetRecoverPoint("webpage");
  Impl()->ShowWebPage(url);
}

void NativeInterface::ChoosePhotoAlbum(TextureCallback callback) {
  Platform::SetRecoverPoint("photoalbum");
  Impl()->ChoosePhotoAlbum(std::move(callback));
}

bool NativeInterface::HasCamera() { return Impl()->HasCamera(); }

void NativeInterface::ShowShare(const std::string& title, const std::string& message) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  Platform::SetRecoverPoint("showshare");
  Impl()->ShowShare(title, message);
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message, BoolCallback callback) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  Platform::SetRecoverPoint("showshare");
  Impl()->ShowShare(title, message, std::move(callback));
}

void NativeInterface::ShowShare(const std::string& title, const std::string& message,
                                std::shared_ptr<foundation::Texture2D> texture, BoolCallback callback) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  Platform::SetRecoverPoint("showshare");
  Impl()->ShowShare(title, message, std::move(texture), std::move(callback));
}

void NativeInterface::TakePhoto(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) {
  Check(!fileName.empty(), "TakePhoto fileName");
  Platform::SetRecoverPoint("takephoto");
  Impl()->TakePhoto(width, height, fileName, std::move(callback));
}

void NativeInterface::SelectAlbum(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) {
  Check(!fileName.empty(), "SelectAlbum fileName");
  Platform::SetRecoverPoint("selectalbum");
  Impl()->SelectAlbum(width, height, fileName, std::move(callback));
}

void NativeInterface::GrantPermission(const std::string& permission, IntCallback callback) {
  Check(!permission.empty(), "GrantPermission permission");
  Impl()->GrantPermission(permission, std::move(callback));
}

int32_t NativeInterface::HasPermission(const std::string& permission) {
  Check(!permission.empty(), "HasPermission permission");
  return Impl()->HasPermission(permission);
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                                BoolCallback callback) {
  Check(!title.empty(), "ShowAlert title");
  Check(!message.empty(), "ShowAlert message");
  Platform::SetRecoverPoint("showalert");
  Impl()->ShowAlert(title, message, positiveButton, std::move(callback));
}

void NativeInterface::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                                const std::string& negativeButton, BoolCallback callback) {
  Check(!title.empty(), "ShowAlert title");
  Check(!message.empty(), "ShowAlert message");
  Platform::SetRecoverPoint("showalert");
  Impl()->ShowAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

float NativeInterface::GetUsedMemoryByMegabytes() { return Impl()->GetUsedMemoryByMegabytes(); }

std::optional<sdk::native::DisplayMetrics> NativeInterface::DisplayMetrics() {
  if (!IsAndroid()) return std::nullopt;
  auto cached = S().Read([](const FacadeState& s) { return s.displayMetrics; });
  if (cached) return cached;
  sdk::native::DisplayMetrics metrics = sdk::native::Android::GetMetrics();
  S().Write([&](FacadeState& s) { s.displayMetrics = metrics; });
  return metrics;
}

bool NativeInterface::IsTablet() {
  auto m = DisplayMetrics();
  if (!m) return false;
  const float w = static_cast<float>(m->widthPixels) / m->xdpi;
  const float h = static_cast<float>(m->heightPixels) / m->ydpi;
  return std::sqrt(w * w + h * h) >= 6.0f;
}

float NativeInterface::ScreenDPI() {
  float cached = S().Read([](const FacadeState& s) { return s.screenDPI; });
  if (cached != 0) return cached;
  float dpi = GetScreenDPI();
  S().Write([&](FacadeState& s) { s.screenDPI = dpi; });
  return dpi;
}

float NativeInterface::GetScreenDPI() {
  if (auto m = DisplayMetrics()) return m->ydpi;
  return engine::Screen::dpi();
}

std::string NativeInterface::GetWebViewVersion() { return Impl()->GetWebViewVersion(); }
void NativeInterface::SetPreferredMinViewSize(float width, float height) { Impl()->SetPreferredMinViewSize(width, height); }

}  // namespace platform
