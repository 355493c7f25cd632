#include "src/platform/native/NativeInterfaceBase.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "src/foundation/core/Debugger.h"

namespace platform {

using SvcPlatform::Diagnostics::Debugger;

std::string NativeInterfaceBase::GetBundleVersion() { return engine::Application::version(); }
std::string NativeInterfaceBase::GetBundleIdentifier() { return engine::Application::identifier(); }

void NativeInterfaceBase::SystemAlert(const std::string& title, const std::string&, const std::string&, const std::string&,
                                      BoolCallback) {
  Debugger::Log("SystemAlert " + title + " Fail : Not Impl.");
}

void NativeInterfaceBase::ShowWebPage(const std::string& url) { engine::Application::OpenURL(url); }

void NativeInterfaceBase::ChoosePhotoAlbum(TextureCallback callback) {
  Debugger::Log("ChoosePhotoAlbum is not implemented here");
  if (callback) callback(nullptr);
}

float NativeInterfaceBase::GetScreenDPI() { return engine::Screen::dpi(); }

}  // namespace platform
