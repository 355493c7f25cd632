#pragma once
// The build's platform flags. The game ships as the Android release build; the desktop
// and headless builds stand in for that device, so they carry its flags.

namespace SvcModule::Utility {

class Define {
 public:
  static constexpr bool IS_DEPLOY = true;
  static constexpr bool IS_DEVELOP = false;
  static constexpr bool IS_STANDALONE = false;
  static constexpr bool IS_STANDALONE_DEVICE = false;
  static constexpr bool IS_EDITOR = false;
  static constexpr bool IS_ANDROID = true;
  static constexpr bool IS_ANDROID_DEVICE = true;
  static constexpr bool IS_IOS = false;
  static constexpr bool IS_IOS_DEVICE = false;
};

}  // namespace SvcModule::Utility
