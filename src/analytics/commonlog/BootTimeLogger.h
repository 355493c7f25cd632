#pragma once
// The boot time ("BootTime"): the seconds from the app's start to the first scene's
// entry and the analytics session's seconds, sent once per run, and only when the terms
// were agreed before the splash screen (so never on the very first run). The seconds
// are also kept as the stored float "boottime". Main thread.
namespace SvcModule::CommonLog {

class BootTimeLogger {
 public:
  static constexpr const char* BootTimeKey = "boottime";

  // Before the splash screen: with the terms agreed, OnDidEnter hears the scenes' entry.
  static void RegisterEvent();
  // Registers RegisterEvent for before the splash screen; returns the id.
  static int RegisterStartup();
  static void OnDidEnter();
  static bool hasEnteredFirstScene();
};

}  // namespace SvcModule::CommonLog
