#pragma once
// Sharing hooks this game does not offer: they take nothing and do nothing.

namespace TLCommon {

class Share {
 public:
  static void SendFeedback() {}
  static void ShowPrivacyPolicyNotice() {}
};

}  // namespace TLCommon
