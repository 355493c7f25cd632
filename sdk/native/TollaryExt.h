#pragma once
// The maker's Android plug-in class ("com.tollary.tollaryext.tollaryext") as a local
// stand-in. Its calls are the plug-in's static methods, named as on the Java side. The
// dialogs it opens stay open until a test (or a scripted answer) answers them; the
// answer is reported to the listener that was set when the dialog opened, on the
// plug-in's own thread. Every call goes through the Bridge, so tests read the calls and
// can make one fail. An alert opened on the main thread of a running App is also drawn
// in its window (AlertSheet), where the player's tap on a button answers it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/native/NativeInterfaceListener.h"

namespace sdk::native {

enum class DialogKind { Alert, Share, Photo, Album, Permission };

struct Dialog {
  DialogKind kind = DialogKind::Alert;
  std::string title, message, positiveButton, negativeButton;  // an alert; a share's title and message
  int width = 0, height = 0;                                   // photo and album picks
  std::string fileName;
  std::string permission;
  uint64_t serial = 0;  // one number per dialog opened, so a view knows whether its dialog is still up
};

// An answer given ahead of time: the next dialog of its kind gets it as soon as it opens.
struct ScriptedAnswer {
  enum class Action { Press, Cancel, Pick, CloseShare, Grant };
  DialogKind kind = DialogKind::Alert;
  Action action = Action::Press;
  std::string text;       // Press: the button's text; Pick: the file path
  bool canceled = false;  // CloseShare
  int code = 0;           // Grant: the permission result

  static ScriptedAnswer Press(std::string button) { return {DialogKind::Alert, Action::Press, std::move(button), false, 0}; }
  static ScriptedAnswer Cancel(DialogKind kind) { return {kind, Action::Cancel, {}, false, 0}; }
  static ScriptedAnswer Pick(DialogKind kind, std::string path) { return {kind, Action::Pick, std::move(path), false, 0}; }
  static ScriptedAnswer Share(bool canceled) { return {DialogKind::Share, Action::CloseShare, {}, canceled, 0}; }
  static ScriptedAnswer Grant(int code) { return {DialogKind::Permission, Action::Grant, {}, false, code}; }
};

class TollaryExt {
 public:
  // ---- plug-in calls ----
  static void setListener(std::shared_ptr<NativeInterfaceListener> listener);
  // An empty negative button asks for a one-button alert.
  static void showAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        const std::string& negativeButton);
  static void showShare(const std::string& title, const std::string& message);
  static void takePhoto(int width, int height, const std::string& fileName);
  static void selectAlbum(int width, int height, const std::string& fileName);
  static void grantPermission(const std::string& permission);
  // 2 granted, 1 not yet (a request may be made), anything else refused.
  static int HasPermission(const std::string& permission);
  static int GetBundleVersionCode();
  static std::pair<int, int> GetDeviceSize();
  static bool CanOpenURL(const std::string& url);
  static void OpenURL(const std::string& url);
  static void OpenStore(const std::string& appid);
  static int64_t getPSS();
  static int GetMediaVolume();
  static void SetMediaVolume(int volume);
  static void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y);
  static void removePlusOneButton();

  // ---- what the device shows ----
  // The dialog on screen, if any (one at a time: a new one replaces what was shown).
  static std::optional<Dialog> OpenDialog();

  // ---- test hooks: answering the open dialog (false when no dialog of that kind is open) ----
  static bool PressButton(const std::string& text);  // alert
  static bool Cancel();                              // alert, photo or album
  static bool CloseShare(bool canceled);             // share
  static bool PickFile(const std::string& path);     // photo or album
  static bool AnswerPermission(int code);            // permission request
  static void Script(ScriptedAnswer answer);

  // ---- test hooks: what the plug-in answers ----
  static void SetPermission(const std::string& permission, int state);  // default 1
  static void SetBundleVersionCode(int code);
  static void SetDeviceSize(int width, int height);
  static void SetCanOpenURL(bool can);
  static void SetPss(int64_t kilobytes);
  // The listener set last (what the next dialog will report to).
  static std::shared_ptr<NativeInterfaceListener> Listener();
  // Closes any dialog, forgets scripts, listener and answers (not the Bridge's record).
  static void Reset();
};

}  // namespace sdk::native
