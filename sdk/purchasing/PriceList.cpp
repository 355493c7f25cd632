#include "sdk/purchasing/PriceList.h"

#include <cstdio>

namespace sdk::purchasing {

const std::vector<double>& PriceList::Tiers() {
  static const std::vector<double> tiers{0.99, 1.99, 2.99, 3.99, 4.99, 9.99, 19.99, 29.99, 39.99, 49.99, 79.99, 99.99};
  return tiers;
}

const std::vector<Listing>& PriceList::Listings() {
  static const std::vector<Listing> listings{
      {"coin35", "35 Coins", 0.99},
      {"coin200", "200 Coins", 4.99},
      {"coin420", "420 Coins", 9.99},
      {"coin870", "870 Coins", 19.99},
      {"coin1800", "1,800 Coins", 39.99},
      {"coin3800", "3,800 Coins", 79.99},
      {"starterpack", "Starter Pack", 0.99},
      {"dontgiveupbundle1", "Don't Give Up Bundle", 0.99},
      {"beginnersbundle", "Beginner's Bundle", 1.99},
      {"eventpack", "Event Pack", 2.99},
      {"weekendbundle", "Weekend Bundle", 3.99},
      {"dontgiveupbundle2", "Don't Give Up Bundle Plus", 4.99},
      {"amethystbundle", "Amethyst Bundle", 4.99},
      {"crystalbundle", "Crystal Bundle", 9.99},
      {"rubybundle", "Ruby Bundle", 19.99},
      {"emeraldbundle", "Emerald Bundle", 29.99},
      {"sapphirebundle", "Sapphire Bundle", 49.99},
      {"diamondbundle", "Diamond Bundle", 99.99},
  };
  return listings;
}

std::optional<Listing> PriceList::Find(const std::string& productId) {
  for (const Listing& l : Listings())
    if (l.id == productId) return l;
  return std::nullopt;
}

Price PriceList::InDollars(double dollars) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", dollars);
  return Price{dollars, text, "USD"};
}

}  // namespace sdk::purchasing
