#include "src/platform/native/NativeInterfaceManager.h"

#include "src/foundation/core/Debugger.h"
#include "src/platform/native/MainThreadHandOff.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

void NativeInterfaceManager::Hand(std::function<void(NativeInterfaceManager&)> handle) {
  detail::PostToMainThread([self = shared_from_this(), handle = std::move(handle)] { handle(*self); });
}

void NativeInterfaceManager::alertButtonClicked(const std::string& positiveButton) {
  Hand([positiveButton](NativeInterfaceManager& m) {
    Debugger::Assert(!positiveButton.empty(),
                     "NativeInterfaceManager.alertButtonClicked positiveButton instance is null or empty");
    if (m.onAlertButtonClicked) m.onAlertButtonClicked(positiveButton);
  });
}

void NativeInterfaceManager::alertButtonCanceled() {
  Hand([](NativeInterfaceManager& m) {
    if (m.onAlertButtonCanceled) m.onAlertButtonCanceled();
  });
}

void NativeInterfaceManager::showShareClosed(bool isCanceled) {
  Hand([isCanceled](NativeInterfaceManager& m) {
    if (m.onShareClosed) m.onShareClosed(isCanceled);
  });
}

void NativeInterfaceManager::takePhotoSucceeded(const std::string& filePath) {
  Hand([filePath](NativeInterfaceManager& m) {
    Debugger::Assert(!filePath.empty(), "NativeInterfaceManager.takePhotoSucceeded filePath instance is null or empty");
    if (m.onTakePhotoSucceeded) m.onTakePhotoSucceeded(filePath);
  });
}

void NativeInterfaceManager::takePhotoCanceled() {
  Hand([](NativeInterfaceManager& m) {
    if (m.onTakePhotoCanceled) m.onTakePhotoCanceled();
  });
}

void NativeInterfaceManager::selectAlbumSucceeded(const std::string& filePath) {
  Hand([filePath](NativeInterfaceManager& m) {
    Debugger::Assert(!filePath.empty(), "NativeInterfaceManager.selectAlbumSucceeded filePath instance is null or empty");
    if (m.onSelectAlbumSucceeded) m.onSelectAlbumSucceeded(filePath);
  });
}

void NativeInterfaceManager::selectAlbumCanceled() {
  Hand([](NativeInterfaceManager& m) {
    if (m.onSelectAlbumCanceled) m.onSelectAlbumCanceled();
  });
}

void NativeInterfaceManager::OnPermissionGranted(int granted) {
  Hand([granted](NativeInterfaceManager& m) {
    if (m.onPermissionGranted) m.onPermissionGranted(granted);
  });
}

}  // namespace platform
