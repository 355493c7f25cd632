#pragma once
// One thing that can be bought, and what it gives.
#include <cstdint>
#include <string>
#include <vector>

namespace store {

struct ShopItem {
  struct Package {
    std::string itemId;
    int32_t count = 0;  // 2147483647 or negative: unlimited
  };

  std::string id;
  std::string name;
  std::string price;  // the catalogue price, a decimal number with a point ("0.99")
  std::vector<Package> rewards;
};

}  // namespace store
