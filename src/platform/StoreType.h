#pragma once
// The store the app is built for; the numbers are those of the configuration.
namespace platform {

enum class StoreType {
  None = 0,
  AppleStore = 1,
  GoogleStore = 2,
  AmazonStore = 3,
  MacAppStore = 4,
  WindowsStore = 5,
  WindowsStandAlone = 6,
  LinuxStandAlone = 7,
};

// The value's own name ("GoogleStore"); "" for a number outside the list.
const char* StoreTypeName(StoreType type);

}  // namespace platform
