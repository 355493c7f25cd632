#pragma once
// The store module's payer flag as the screens see it. Least form: the flag lives with
// the current App and is set by a purchase (or a test); a wallet that owns a
// non-consumable item or a profile marked as a big spender counts as paying too.
namespace store {

class Cofferton {
 public:
  // True for a player who has paid; such a player sees no interstitials.
  static bool IsRich();
  static void SetRich(bool rich);
};

}  // namespace store
