#include "sdk/native/TollaryExt.h"

#include <deque>
#include <map>
#include <mutex>

#include "sdk/native/AlertSheet.h"
#include "sdk/native/Bridge.h"
#include "sdk/native/ReportThread.h"

namespace sdk::native {
namespace {

constexpr const char* kClass = "tollaryext.";

struct OpenOne {
  Dialog dialog;
  std::shared_ptr<NativeInterfaceListener> listener;
};

struct State {
  std::mutex m;
  std::shared_ptr<NativeInterfaceListener> listener;
  std::optional<OpenOne> open;
  std::deque<ScriptedAnswer> scripts;
  std::map<std::string, int> permissions;
  int versionCode = 1;
  std::pair<int, int> deviceSize{1080, 1920};
  bool canOpenUrl = true;
  int64_t pss = 182044;
  int mediaVolume = 7;
  uint64_t opened = 0;
};

State& S() {
  static State s;
  return s;
}

void Enter(const char* method, std::vector<std::string> args = {}) { Bridge::Enter(std::string(kClass) + method, std::move(args)); }

// Reports the answer to the dialog's listener on the plug-in's thread. With m held.
bool Answer(DialogKind kind, const std::function<void(NativeInterfaceListener&, const Dialog&)>& report,
            std::initializer_list<DialogKind> alsoKinds = {}) {
  auto& s = S();
  if (!s.open) return false;
  bool match = s.open->dialog.kind == kind;
  for (DialogKind k : alsoKinds) match = match || s.open->dialog.kind == k;
  if (!match) return false;
  OpenOne done = std::move(*s.open);
  s.open.reset();
  if (done.listener) {
    ReportThread::Post([listener = done.listener, dialog = done.dialog, report] { report(*listener, dialog); });
  }
  return true;
}

bool Apply(const ScriptedAnswer& a) {  // with m held
  using A = ScriptedAnswer::Action;
  switch (a.action) {
    case A::Press:
      return Answer(DialogKind::Alert, [text = a.text](NativeInterfaceListener& l, const Dialog&) { l.alertButtonClicked(text); });
    case A::Cancel:
      return Answer(
          DialogKind::Alert,
          [](NativeInterfaceListener& l, const Dialog& d) {
            if (d.kind == DialogKind::Photo) l.takePhotoCanceled();
            else if (d.kind == DialogKind::Album) l.selectAlbumCanceled();
            else l.alertButtonCanceled();
          },
          {DialogKind::Photo, DialogKind::Album});
    case A::Pick:
      return Answer(
          DialogKind::Photo,
          [path = a.text](NativeInterfaceListener& l, const Dialog& d) {
            if (d.kind == DialogKind::Photo) l.takePhotoSucceeded(path);
            else l.selectAlbumSucceeded(path);
          },
          {DialogKind::Album});
    case A::CloseShare:
      return Answer(DialogKind::Share, [c = a.canceled](NativeInterfaceListener& l, const Dialog&) { l.showShareClosed(c); });
    case A::Grant:
      return Answer(DialogKind::Permission, [code = a.code](NativeInterfaceListener& l, const Dialog&) { l.OnPermissionGranted(code); });
  }
  return false;
}

// Returns the dialog's serial.
uint64_t Open(Dialog dialog) {
  auto& s = S();
  std::lock_guard l(s.m);
  dialog.serial = ++s.opened;
  const uint64_t serial = dialog.serial;
  s.open = OpenOne{std::move(dialog), s.listener};
  for (auto it = s.scripts.begin(); it != s.scripts.end(); ++it) {
    if (it->kind != s.open->dialog.kind) continue;
    ScriptedAnswer a = *it;
    s.scripts.erase(it);
    Apply(a);
    return serial;
  }
  return serial;
}

}  // namespace

void TollaryExt::setListener(std::shared_ptr<NativeInterfaceListener> listener) {
  Enter("setListener");
  std::lock_guard l(S().m);
  S().listener = std::move(listener);
}

void TollaryExt::showAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                           const std::string& negativeButton) {
  Enter("showAlert", {title, message, positiveButton, negativeButton});
  Dialog d;
  d.kind = DialogKind::Alert;
  d.title = title;
  d.message = message;
  d.positiveButton = positiveButton;
  d.negativeButton = negativeButton;
  const uint64_t serial = Open(d);
  // A scripted answer may have closed it already; then there is nothing to draw.
  if (std::optional<Dialog> open = OpenDialog(); open && open->serial == serial) {
    d.serial = serial;
    AlertSheet::Show(d);
  }
}

void TollaryExt::showShare(const std::string& title, const std::string& message) {
  Enter("showShare", {title, message});
  Dialog d;
  d.kind = DialogKind::Share;
  d.title = title;
  d.message = message;
  Open(std::move(d));
}

void TollaryExt::takePhoto(int width, int height, const std::string& fileName) {
  Enter("takePhoto", {std::to_string(width), std::to_string(height), fileName});
  Dialog d;
  d.kind = DialogKind::Photo;
  d.width = width;
  d.height = height;
  d.fileName = fileName;
  Open(std::move(d));
}

void TollaryExt::selectAlbum(int width, int height, const std::string& fileName) {
  Enter("selectAlbum", {std::to_string(width), std::to_string(height), fileName});
  Dialog d;
  d.kind = DialogKind::Album;
  d.width = width;
  d.height = height;
  d.fileName = fileName;
  Open(std::move(d));
}

void TollaryExt::grantPermission(const std::string& permission) {
  Enter("grantPermission", {permission});
  Dialog d;
  d.kind = DialogKind::Permission;
  d.permission = permission;
  Open(std::move(d));
}

int TollaryExt::HasPermission(const std::string& permission) {
  Enter("HasPermission", {permission});
  std::lock_guard l(S().m);
  auto it = S().permissions.find(permission);
  return it == S().permissions.end() ? 1 : it->second;
}

int TollaryExt::GetBundleVersionCode() {
  Enter("GetBundleVersionCode");
  std::lock_guard l(S().m);
  return S().versionCode;
}

std::pair<int, int> TollaryExt::GetDeviceSize() {
  Enter("GetDeviceSize");
  std::lock_guard l(S().m);
  return S().deviceSize;
}

bool TollaryExt::CanOpenURL(const std::string& url) {
  Enter("CanOpenURL", {url});
  std::lock_guard l(S().m);
  return S().canOpenUrl;
}

void TollaryExt::OpenURL(const std::string& url) { Enter("OpenURL", {url}); }
void TollaryExt::OpenStore(const std::string& appid) { Enter("OpenStore", {appid}); }

int64_t TollaryExt::getPSS() {
  Enter("getPSS");
  std::lock_guard l(S().m);
  return S().pss;
}

int TollaryExt::GetMediaVolume() {
  Enter("GetMediaVolume");
  std::lock_guard l(S().m);
  return S().mediaVolume;
}

void TollaryExt::SetMediaVolume(int volume) {
  Enter("SetMediaVolume", {std::to_string(volume)});
  std::lock_guard l(S().m);
  S().mediaVolume = volume;
}

void TollaryExt::makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) {
  Enter("makePlusOneButton", {url, std::to_string(annotation), std::to_string(size), std::to_string(x), std::to_string(y)});
}

void TollaryExt::removePlusOneButton() { Enter("removePlusOneButton"); }

std::optional<Dialog> TollaryExt::OpenDialog() {
  std::lock_guard l(S().m);
  if (!S().open) return std::nullopt;
  return S().open->dialog;
}

bool TollaryExt::PressButton(const std::string& text) {
  std::lock_guard l(S().m);
  return Apply(ScriptedAnswer::Press(text));
}

bool TollaryExt::Cancel() {
  std::lock_guard l(S().m);
  return Apply(ScriptedAnswer::Cancel(DialogKind::Alert));
}

bool TollaryExt::CloseShare(bool canceled) {
  std::lock_guard l(S().m);
  return Apply(ScriptedAnswer::Share(canceled));
}

bool TollaryExt::PickFile(const std::string& path) {
  std::lock_guard l(S().m);
  return Apply(ScriptedAnswer::Pick(DialogKind::Photo, path));
}

bool TollaryExt::AnswerPermission(int code) {
  std::lock_guard l(S().m);
  return Apply(ScriptedAnswer::Grant(code));
}

void TollaryExt::Script(ScriptedAnswer answer) {
  std::lock_guard l(S().m);
  S().scripts.push_back(std::move(answer));
}

void TollaryExt::SetPermission(const std::string& permission, int state) {
  std::lock_guard l(S().m);
  S().permissions[permission] = state;
}

void TollaryExt::SetBundleVersionCode(int code) {
  std::lock_guard l(S().m);
  S().versionCode = code;
}

void TollaryExt::SetDeviceSize(int width, int height) {
  std::lock_guard l(S().m);
  S().deviceSize = {width, height};
}

void TollaryExt::SetCanOpenURL(bool can) {
  std::lock_guard l(S().m);
  S().canOpenUrl = can;
}

void TollaryExt::SetPss(int64_t kilobytes) {
  std::lock_guard l(S().m);
  S().pss = kilobytes;
}

std::shared_ptr<NativeInterfaceListener> TollaryExt::Listener() {
  std::lock_guard l(S().m);
  return S().listener;
}

void TollaryExt::Reset() {
  ReportThread::WaitIdle();
  std::lock_guard l(S().m);
  auto& s = S();
  s.listener.reset();
  s.open.reset();
  s.scripts.clear();
  s.permissions.clear();
  s.versionCode = 1;
  s.deviceSize = {1080, 1920};
  s.canOpenUrl = true;
  s.pss = 182044;
  s.mediaVolume = 7;
}

}  // namespace sdk::native
