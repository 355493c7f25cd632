#pragma once
#include <functional>

namespace platform {

// The same entry points of a build without the consent flow: each does nothing at all.
class TLConsent {
 public:
  static void Begin(std::function<void()>) {}
  static void ShowOptOutAdsSetting(std::function<void()>) {}
  static void BeginATT(std::function<void()>) {}
};

}  // namespace platform
