#pragma once
// The listener handed to the plug-in: one handler slot per report, empty until its
// creator sets it. The plug-in reports on its own thread; every report is handed to the
// main loop first, checked there and passed to its slot, so handlers may touch the
// game's state and stored settings.
#include <functional>
#include <memory>
#include <string>

#include "sdk/native/NativeInterfaceListener.h"

namespace platform {

// Made with std::make_shared: a queued report keeps its manager alive.
class NativeInterfaceManager final : public sdk::native::NativeInterfaceListener,
                                     public std::enable_shared_from_this<NativeInterfaceManager> {
 public:
  std::function<void(const std::string&)> onAlertButtonClicked;
  std::function<void()> onAlertButtonCanceled;
  std::function<void(bool)> onShareClosed;
  std::function<void(const std::string&)> onTakePhotoSucceeded;
  std::function<void()> onTakePhotoCanceled;
  std::function<void(const std::string&)> onSelectAlbumSucceeded;
  std::function<void()> onSelectAlbumCanceled;
  std::function<void(int)> onPermissionGranted;

  void alertButtonClicked(const std::string& positiveButton) override;
  void alertButtonCanceled() override;
  void showShareClosed(bool isCanceled) override;
  void takePhotoSucceeded(const std::string& filePath) override;
  void takePhotoCanceled() override;
  void selectAlbumSucceeded(const std::string& filePath) override;
  void selectAlbumCanceled() override;
  void OnPermissionGranted(int granted) override;

 private:
  void Hand(std::function<void(NativeInterfaceManager&)> handle);
};

}  // namespace platform
