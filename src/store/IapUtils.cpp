#include "src/store/IapUtils.h"

#include <cctype>

#include "engine/core/Time.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/ApplicationUtil.h"

namespace store {

const char* ReasonName(Reason reason) {
  switch (reason) {
    case Reason::None: return "None";
    case Reason::NetworkNotReachable: return "NetworkNotReachable";
    case Reason::AlreadyOnProcess: return "AlreadyOnProcess";
    case Reason::InvalidProductId: return "InvalidProductId";
    case Reason::InvalidId: return "InvalidId";
    case Reason::NullProduct: return "NullProduct";
    case Reason::FailRestoreTransactions: return "FailRestoreTransactions";
    case Reason::Unknown: return "Unknown";
    case Reason::Uninitialized: return "Uninitialized";
    case Reason::AlreadyInitialized: return "AlreadyInitialized";
    case Reason::PurchasingUnavailable: return "PurchasingUnavailable";
    case Reason::NoProductsAvailable: return "NoProductsAvailable";
    case Reason::AppNotKnown: return "AppNotKnown";
    case Reason::ExistingPurchasePending: return "ExistingPurchasePending";
    case Reason::ProductUnavailable: return "ProductUnavailable";
    case Reason::SignatureInvalid: return "SignatureInvalid";
    case Reason::UserCancelled: return "UserCancelled";
    case Reason::PaymentDeclined: return "PaymentDeclined";
    case Reason::DuplicateTransaction: return "DuplicateTransaction";
    case Reason::UnsupportedStoreType: return "UnsupportedStoreType";
  }
  return "Unknown";
}

Reason IapUtils::Str2Reason(const std::string& str) {
  SvcPlatform::Diagnostics::Debugger::Assert(!str.empty(), "IapUtils.Str2Reason str instance is null or empty");
  auto same = [&](const char* name) {
    size_t i = 0;
    for (; name[i] && i < str.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(str[i]))) return false;
    return !name[i] && i == str.size();
  };
  for (int v = 0; v <= static_cast<int>(Reason::UnsupportedStoreType); ++v) {
    const auto reason = static_cast<Reason>(v);
    const char* name = ReasonName(reason);
    // Numbers outside the list also name "Unknown"; only the real Unknown answers for it.
    if (reason != Reason::Unknown && std::string(name) == "Unknown") continue;
    if (same(name)) return reason;
  }
  return Reason::Unknown;
}

std::string IapUtils::GetIapStoreName() {
  using platform::ApplicationUtil;
  if (ApplicationUtil::IsGoogleStore()) return "GooglePlay";
  if (ApplicationUtil::IsAmazonStore()) return "AmazonApps";
  if (ApplicationUtil::IsAppleStore()) return "AppleAppStore";
  if (ApplicationUtil::IsWindowsStore()) return "WinRT";
  return "";
}

engine::Task<bool> IapUtils::WaitUntil(std::function<bool()> condition, int frequency, int timeout) {
  // The bound counts game time really passed, so slow frames do not stretch it.
  const double start = engine::Time::time();
  for (;;) {
    if (condition()) co_return true;
    engine::Task<void> wait = engine::Delay(frequency / 1000.0, engine::DelayKind::Scaled);
    co_await wait;
    if (timeout >= 0 && (engine::Time::time() - start) * 1000.0 > timeout) co_return condition();
  }
}

}  // namespace store
