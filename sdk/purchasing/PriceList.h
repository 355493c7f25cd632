#pragma once
// What the pretend store sells the game's products for, as a store console would hold it:
// each product's title and its price tier, in US dollars. The tiers ascend with what a
// product gives, so the game's store, offers and continue popup show the spread of prices
// a player sees in a real store. A product not listed sells at the lowest tier under its id.
#include <optional>
#include <string>
#include <vector>

#include "sdk/purchasing/PurchasingTypes.h"

namespace sdk::purchasing {

struct Listing {
  std::string id;
  std::string title;
  double dollars = 0;
};

class PriceList {
 public:
  // The store's price tiers, lowest first.
  static const std::vector<double>& Tiers();
  static const std::vector<Listing>& Listings();
  static std::optional<Listing> Find(const std::string& productId);
  // A price in US dollars as the store writes it: "$4.99".
  static Price InDollars(double dollars);
};

}  // namespace sdk::purchasing
