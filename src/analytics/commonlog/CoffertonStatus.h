#pragma once
// What an item-flow line records: a use, an earning (in play, by an advertisement, by a
// purchase) or the purchase itself. Its text is the name ("Use", "Earn", ...).
#include "src/foundation/ext/EnumAlt.h"

namespace SvcModule::CommonLog {

class CoffertonStatus : public Utility::EnumAlt<CoffertonStatus> {
 public:
  using EnumAlt::EnumAlt;
  static const CoffertonStatus USE;
  static const CoffertonStatus EARN;
  static const CoffertonStatus EARN_AD;
  static const CoffertonStatus EARN_IAP;
  static const CoffertonStatus BUY;
};

inline const CoffertonStatus CoffertonStatus::USE{1, "Use"};
inline const CoffertonStatus CoffertonStatus::EARN{2, "Earn"};
inline const CoffertonStatus CoffertonStatus::EARN_AD{3, "Earn_ad"};
inline const CoffertonStatus CoffertonStatus::EARN_IAP{4, "Earn_iap"};
inline const CoffertonStatus CoffertonStatus::BUY{5, "Buy"};

}  // namespace SvcModule::CommonLog
