#pragma once
// The store module's payer flag as the screens see it. Least form: the flag lives with
// the current App and is set by whoever knows (a purchase, the wallet, tests).
namespace store {

class Cofferton {
 public:
  // True for a player who has paid; such a player sees no interstitials.
  static bool IsRich();
  static void SetRich(bool rich);
};

}  // namespace store
