#pragma once
// What the plug-in reports back about its dialogs ("NativeInterfaceListener" on the Java
// side). The plug-in calls these on its own thread (see ReportThread).
#include <string>

namespace sdk::native {

class NativeInterfaceListener {
 public:
  virtual ~NativeInterfaceListener() = default;
  virtual void alertButtonClicked(const std::string& positiveButton) { (void)positiveButton; }
  virtual void alertButtonCanceled() {}
  virtual void showShareClosed(bool isCanceled) { (void)isCanceled; }
  virtual void takePhotoSucceeded(const std::string& filePath) { (void)filePath; }
  virtual void takePhotoCanceled() {}
  virtual void selectAlbumSucceeded(const std::string& filePath) { (void)filePath; }
  virtual void selectAlbumCanceled() {}
  virtual void OnPermissionGranted(int granted) { (void)granted; }
};

// Low-memory reports of the application object ("MemoryListener" on the Java side).
class MemoryListener {
 public:
  virtual ~MemoryListener() = default;
  virtual void onTrimMemory(int level, const std::string& pss) = 0;
};

}  // namespace sdk::native
