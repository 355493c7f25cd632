#pragma once
// The game's way to customer support. The help desk binds the three hooks at start;
// before that every call does nothing. Main thread.
#include <functional>
#include <string>

namespace platform {

class Help {
 public:
  using ShowHook = std::function<void()>;
  using MetaDataHook = std::function<void(const std::string& key, const std::string& value)>;

  // The FAQ screen.
  static void ShowHelp();
  // The contact (conversation) screen.
  static void ShowContact();
  // A pair sent with every support screen from then on.
  static void SetCustomMetaData(const std::string& metaKey, const std::string& metaValue);

  static void BindOnShowHelp(ShowHook hook);
  static void BindOnShowContact(ShowHook hook);
  static void BindOnSetCustomMetaData(MetaDataHook hook);
};

}  // namespace platform
