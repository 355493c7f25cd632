#include "src/platform/native/AndroidExt.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessRenderer.h"
#include "engine/prefs/Prefs.h"
#include "sdk/native/Android.h"
#include "sdk/native/JavaException.h"
#include "sdk/native/TollaryExt.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"
#include "src/platform/Guid.h"
#include "src/platform/PerAppState.h"
#include "src/platform/Profile.h"
#include "src/platform/native/MainThreadHandOff.h"
#include "src/platform/native/NativeInterfaceManager.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using sdk::native::Android;
using sdk::native::TollaryExt;

constexpr const char* kDeviceUniqueId = "DeviceUniqueId";
constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// One pending callback per kind of dialog, from its call to the first matching report.
struct Pending {
  std::string locale;
  BoolCallback alert;
  std::string positiveButton;
  BoolCallback share;
  PathCallback photo;
  PathCallback album;
  IntCallback permission;
};

detail::PerAppState<Pending>& S() {
  static detail::PerAppState<Pending> s;
  return s;
}

void Check(bool ok, const std::string& what) { Debugger::Assert(ok, "AndroidExt." + what + " instance is null or empty"); }

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

template <class F>
F Take(F Pending::*slot) {
  return S().Write([slot](Pending& p) { return std::exchange(p.*slot, nullptr); });
}

template <class F>
void Keep(F Pending::*slot, F callback) {
  S().Write([&](Pending& p) { p.*slot = std::move(callback); });
}

// A fresh listener for one call, carrying only the handlers that call needs.
std::shared_ptr<NativeInterfaceManager> NewListener() { return std::make_shared<NativeInterfaceManager>(); }

engine::Image ToImage(const foundation::Texture2D& texture) {
  engine::Image image;
  image.width = texture.width();
  image.height = texture.height();
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      foundation::Color32 c = texture.GetPixel32(x, image.height - 1 - y);  // the picture's rows count upward
      image.pixels[static_cast<size_t>(y) * image.width + x] =
          (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
    }
  }
  return image;
}

}  // namespace

// ---- identity and device ----

std::string AndroidExt::HostLocaleID() {
  std::string text;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      text = v;
      break;
    }
  }
  const auto letters = [](const std::string& part, size_t low, size_t high) {
    return part.size() >= low && part.size() <= high &&
           std::all_of(part.begin(), part.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; });
  };
  const auto cased = [](std::string part, bool upper) {
    for (char& ch : part) {
      const auto c = static_cast<unsigned char>(ch);
      ch = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    }
    return part;
  };
  // "ll_CC.encoding@modifier": the language, then the country after the first "_" or "-".
  size_t cut = text.find_first_of(".@");
  if (cut != std::string::npos) text.resize(cut);
  size_t sep = text.find_first_of("_-");
  const std::string language = cased(text.substr(0, sep), false);
  if (sep != std::string::npos) {
    const std::string country = text.substr(sep + 1);
    if (letters(country, 2, 2)) return cased(country, true);
  }
  // The C locale is the untranslated one: English. So is anything that names no language.
  if (language == "c" || language == "posix" || !letters(language, 2, 3)) return "en";
  return language;
}

std::string AndroidExt::GetCurrentLocaleID() {
  std::string cached = S().Read([](const Pending& p) { return p.locale; });
  if (!cached.empty()) return cached;
  std::string id;
  if (!OnAndroid()) {
    // Without the plug-in the host's own locale says where the player is; a fixed
    // country would leave players of the consent region unasked.
    id = HostLocaleID();
  } else {
    id = Android::LocaleGetCountry();
    if (id.empty()) id = Android::LocaleGetLanguage();
  }
  // Cached before the log line: logging may ask for the country again.
  S().Write([&](Pending& p) { p.locale = id; });
  Debugger::Log("Current Locale : " + id);
  return id;
}

int32_t AndroidExt::GetBundleVersionCode() { return TollaryExt::GetBundleVersionCode(); }
int32_t AndroidExt::GetAndroidAPILevel() { return Android::BuildVersionSdkInt(); }

engine::Vec2 AndroidExt::GetContentSize() {
  auto [w, h] = Android::RootViewSize();
  return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 AndroidExt::GetDeviceSize() {
  auto [x, y] = TollaryExt::GetDeviceSize();
  return {static_cast<float>(x), static_cast<float>(y)};
}

bool AndroidExt::HasCamera() {
  int n = Android::CameraGetNumberOfCameras();
  Debugger::Log("AndroidExt.Camera.getNumberOfCameras : " + std::to_string(n));
  return n > 0;
}

float AndroidExt::GetUsedMemoryByMegabytes() { return static_cast<float>(TollaryExt::getPSS()); }
std::string AndroidExt::GetWebViewVersion() { return Android::WebViewCheckerGetWebViewVersion(); }

// ---- advertising and vendor ids ----

bool AndroidExt::IsValidAdvertisingId(const std::string& id) { return !id.empty() && id != "empty" && id != kZeroAdvertisingId; }

std::string AndroidExt::AdvertisingId() {
  std::string answer = "empty";
  if (!OnAndroid()) return answer;
  try {
    if (ApplicationUtil::IsGoogleStore()) {
      answer = Android::AdvertisingIdClientGetId();
    } else if (ApplicationUtil::IsAmazonStore()) {
      answer = Android::SecureGetString("advertising_id");
      if (answer.empty()) throw sdk::native::JavaException("AdvertiserIdentifier : advertising_id is null");
    } else {
      return answer;
    }
    if (answer == kZeroAdvertisingId) throw sdk::native::JavaException("AdvertiserIdentifier : advertising_id is default value");
  } catch (const std::exception& e) {
    Debugger::Warning(std::string("AndroidExt.AdvertiserIdentifier fail : ") + e.what());
    answer = "empty";
  }
  return answer;
}

std::string AndroidExt::StaticAdvertiserIdentifier() {
  std::string stored = engine::Prefs::GetString(kDeviceUniqueId, "");
  if (IsValidAdvertisingId(stored)) return stored;
  std::string id = AdvertisingId();
  if (id == "empty") id = Guid::NewText() + "_GUID";
  engine::Prefs::SetString(kDeviceUniqueId, id);
  engine::Prefs::Save();
  return id;
}

std::string AndroidExt::Md5Hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

std::string AndroidExt::VendorIdentifier() {
  std::string id = StaticAdvertiserIdentifier();
  if (id.empty()) {
    Debugger::Warning("AndroidExt::VendorIdentifier - ADID not found using UUID");
    id = Profile::UUID();
  }
  return Md5Hex(id);
}

// ---- pages ----

bool AndroidExt::CanOpenURL(const std::string& url) {
  Check(!url.empty(), "CanOpenURL url");
  return TollaryExt::CanOpenURL(url);
}

void AndroidExt::OpenURL(const std::string& url) {
  Check(!url.empty(), "OpenURL url");
  TollaryExt::OpenURL(url);
}

void AndroidExt::OpenStore(const std::string& appid) {
  Check(!appid.empty(), "OpenStore appid");
  if (ApplicationUtil::IsGoogleStore()) {
    TollaryExt::OpenStore(appid);
  } else if (ApplicationUtil::IsAmazonStore()) {
    engine::Application::OpenURL("amzn://apps/android?p=" + appid);
  }
}

void AndroidExt::OpenReviewPage(const std::string& appid) {
  Check(!appid.empty(), "OpenReviewPage appid");
  OpenStore(appid);
}

void AndroidExt::ShowWebPage(const std::string& url) {
  Check(!url.empty(), "ShowWebPage url");
  Debugger::Error("ShowWebPage need Etcetera Module Installed");
}

void AndroidExt::ChoosePhotoAlbum(TextureCallback) { Debugger::Error("ChoosePhotoAlbum need Etcetera Module Installed"); }

// ---- alerts ----

void AndroidExt::SystemAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                             const std::string& negativeButton, BoolCallback callback) {
  Check(!title.empty(), "SystemAlert title");
  Check(!message.empty(), "SystemAlert message");
  Check(!positiveButton.empty(), "SystemAlert positiveButton");
  Check(!negativeButton.empty(), "SystemAlert negativeButton");
  if (negativeButton.empty()) ShowAlert(title, message, positiveButton, std::move(callback));
  else ShowAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           BoolCallback callback) {
  Check(!title.empty(), "ShowAlert title");
  Check(!message.empty(), "ShowAlert message");
  Check(!positiveButton.empty(), "ShowAlert positiveButton");
  Alert(title, message, positiveButton, "", true, std::move(callback));
}

void AndroidExt::ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton, BoolCallback callback) {
  Alert(title, message, positiveButton, negativeButton, false, std::move(callback));
}

void AndroidExt::Alert(const std::string& title, const std::string& message, const std::string& positiveButton,
                       const std::string& negativeButton, bool oneButton, BoolCallback callback) {
  Check(!title.empty(), "ShowAlert title");
  Check(!message.empty(), "ShowAlert message");
  Check(!positiveButton.empty(), "ShowAlert positiveButton");
  if (!oneButton) Check(!negativeButton.empty(), "ShowAlert negativeButton");
  const bool busy = S().Read([](const Pending& p) { return static_cast<bool>(p.alert); });
  if (busy) {
    // Only one alert shows at a time. The caller still hears an answer (not the
    // positive button), on the main loop, rather than waiting for good.
    Debugger::Warning("alertCallBack is not null!! 2nd call is refused : " + title);
    if (callback) detail::PostToMainThread([callback] { callback(false); });
    return;
  }
  // Off the phone the plug-in's stand-in shows the alert in the window: a caller waits
  // for the answer, and an alert never shown would keep it (and any screen lock it holds) waiting for good.
  S().Write([&](Pending& p) {
    p.alert = std::move(callback);
    p.positiveButton = positiveButton;
  });
  auto listener = NewListener();
  listener->onAlertButtonClicked = &AndroidExt::alertButtonClickedEvent;
  listener->onAlertButtonCanceled = &AndroidExt::alertButtonCanceledEvent;
  TollaryExt::setListener(listener);
  TollaryExt::showAlert(title, message, positiveButton, negativeButton);
}

// ---- share ----

void AndroidExt::ShowShare(const std::string& title, const std::string& message) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  if (!OnAndroid()) return;
  TollaryExt::showShare(title, message);
}

void AndroidExt::ShowShare(const std::string& title, const std::string& message, BoolCallback callback) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  if (!OnAndroid()) return;
  Keep(&Pending::share, std::move(callback));
  auto listener = NewListener();
  listener->onShareClosed = &AndroidExt::shareClosedEvent;
  TollaryExt::setListener(listener);
  TollaryExt::showShare(title, message);
}

void AndroidExt::ShowShare(const std::string& title, const std::string& message,
                           std::shared_ptr<foundation::Texture2D> texture, BoolCallback callback) {
  Check(!title.empty(), "ShowShare title");
  Check(!message.empty(), "ShowShare message");
  const int state = HasPermission(kWriteStorage);
  if (state == 1) GrantPermission(kWriteStorage, [](int) {});  // asked for the next share; this one goes on without
  if (state != 2) {
    ShowShare(title, message, std::move(callback));
    return;
  }
  std::string path;
  const std::string folder = engine::Application::persistentDataPath();
  if (texture && !folder.empty()) {
    path = (std::filesystem::path(folder) / "shot.png").string();
    if (!engine::SavePng(ToImage(*texture), path)) Debugger::Warning("AndroidExt.ShowShare : cannot write " + path);
  }
  sdk::native::Intent intent;
  intent.action = "android.intent.action.SEND";
  intent.type = "image/*";
  intent.extras["android.intent.extra.SUBJECT"] = title;
  intent.extras["android.intent.extra.TITLE"] = title;
  intent.extras["android.intent.extra.TEXT"] = message;
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec)) intent.extras["android.intent.extra.STREAM"] = "file://" + path;
  Android::StartActivity(intent);
}

// ---- photo, album, permission ----

void AndroidExt::TakePhoto(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) {
  Check(!fileName.empty(), "TakePhoto fileName");
  Debugger::Assert(width > 0, "AndroidExt.TakePhoto width is 0 or less");
  Debugger::Assert(height > 0, "AndroidExt.TakePhoto height is 0 or less");
  if (!OnAndroid()) return;
  Keep(&Pending::photo, std::move(callback));
  auto listener = NewListener();
  listener->onTakePhotoSucceeded = &AndroidExt::takePhotoSucceededEvent;
  listener->onTakePhotoCanceled = &AndroidExt::takePhotoCanceledEvent;
  TollaryExt::setListener(listener);
  TollaryExt::takePhoto(width, height, fileName);
}

void AndroidExt::SelectAlbum(int32_t width, int32_t height, const std::string& fileName, PathCallback callback) {
  Check(!fileName.empty(), "SelectAlbum fileName");
  if (!OnAndroid()) return;
  Keep(&Pending::album, std::move(callback));
  auto listener = NewListener();
  listener->onSelectAlbumSucceeded = &AndroidExt::selectAlbumSucceededEvent;
  listener->onSelectAlbumCanceled = &AndroidExt::selectAlbumCanceledEvent;
  TollaryExt::setListener(listener);
  TollaryExt::selectAlbum(width, height, fileName);
}

void AndroidExt::GrantPermission(const std::string& permission, IntCallback callback) {
  Debugger::Log("AndroidExt.GrantPermission : " + permission);
  Keep(&Pending::permission, std::move(callback));
  Check(!permission.empty(), "GrantPermission permission");
  auto listener = NewListener();
  listener->onPermissionGranted = &AndroidExt::OnPermissionGranted;
  TollaryExt::setListener(listener);
  TollaryExt::grantPermission(permission);
}

int32_t AndroidExt::HasPermission(const std::string& permission) {
  Debugger::Log("AndroidExt.HasPermission: " + permission);
  Check(!permission.empty(), "HasPermission permission");
  return TollaryExt::HasPermission(permission);
}

// ---- reports (main thread) ----

void AndroidExt::alertButtonClickedEvent(const std::string& text) {
  Debugger::Log("alertButtonClickedEvent: " + text);
  Check(!text.empty(), "alertButtonClickedEvent text");
  std::string positive = S().Read([](const Pending& p) { return p.positiveButton; });
  if (BoolCallback cb = Take(&Pending::alert)) cb(positive == text);
}

void AndroidExt::alertButtonCanceledEvent() {
  Debugger::Log("alertCanceledEvent");
  if (BoolCallback cb = Take(&Pending::alert)) cb(false);
}

void AndroidExt::shareClosedEvent(bool isCanceled) {
  Debugger::Log("shareClosedEvent");
  if (BoolCallback cb = Take(&Pending::share)) cb(isCanceled);
}

void AndroidExt::takePhotoSucceededEvent(const std::string& path) {
  Debugger::Log("takePhotoSucceededEvent: " + path);
  Check(!path.empty(), "takePhotoSucceededEvent path");
  if (PathCallback cb = Take(&Pending::photo)) cb(path);
}

void AndroidExt::takePhotoCanceledEvent() {
  Debugger::Log("takePhotoCanceledEvent: ");
  // The caller hears of the cancel as a pick without a file.
  if (PathCallback cb = Take(&Pending::photo)) cb("");
}

void AndroidExt::selectAlbumSucceededEvent(const std::string& path) {
  Debugger::Log("selectAlbumSucceededEvent: " + path);
  Check(!path.empty(), "selectAlbumSucceededEvent path");
  if (PathCallback cb = Take(&Pending::album)) cb(path);
}

void AndroidExt::selectAlbumCanceledEvent() {
  Debugger::Log("selectAlbumCanceledEvent: ");
  if (PathCallback cb = Take(&Pending::album)) cb("");
}

void AndroidExt::OnPermissionGranted(int granted) {
  Debugger::Log("AndroidExt.PermissionRequestCallback : permissionGranted - " + std::to_string(granted));
  if (IntCallback cb = Take(&Pending::permission)) cb(granted);
}

// ---- extras ----

bool AndroidExt::HasSystemFeature(const std::string& feature) {
  Check(!feature.empty(), "HasSystemFeature feature");
  bool result = Android::HasSystemFeature(feature);
  Debugger::Log("AndroidExt.hasSystemFeature for " + feature + " returned " + (result ? "True" : "False"));
  return result;
}

int AndroidExt::GetMediaVolume() { return TollaryExt::GetMediaVolume(); }

void AndroidExt::SetMediaVolume(int volume) {
  Debugger::Assert(volume >= 0, "AndroidExt.SetMediaVolume volume is less than 0");
  TollaryExt::SetMediaVolume(volume);
}

void AndroidExt::MakePlusOneButton(const std::string& url, int annotation, int size, int x, int y) {
  Check(!url.empty(), "MakePlusOneButton url");
  if (!OnAndroid()) return;
  TollaryExt::makePlusOneButton(url, annotation, size, x, y);
}

void AndroidExt::RemovePlusOneButton() {
  if (!OnAndroid()) return;
  TollaryExt::removePlusOneButton();
}

}  // namespace platform
