#pragma once
// The common loggers on the real pipeline: what they sent is read back from the
// pipeline's record of events, and the store they read is a small fake one.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/analytics/commonlog/CoffertonStage.h"
#include "src/analytics/commonlog/StoreAccess.h"
#include "src/analytics/tests/AnalyticsFixture.h"

namespace analyticstest {

struct FakeStore final : SvcModule::CommonLog::IStoreAccess {
  std::map<std::string, int32_t> counts;
  std::vector<SvcModule::CommonLog::ShopItemInfo> shopItems;
  int32_t GetItemCount(const std::string& itemId) override {
    auto it = counts.find(itemId);
    return it == counts.end() ? 0 : it->second;
  }
  std::optional<SvcModule::CommonLog::ShopItemInfo> GetShopItemByID(const std::string& id) override {
    for (const auto& item : shopItems)
      if (item.id == id) return item;
    return std::nullopt;
  }
};

class CommonLogTest : public AnalyticsTest {
 protected:
  CommonLogTest() {
    store = std::make_shared<FakeStore>();
    SvcModule::CommonLog::StoreAccess::Bind(store);
  }
  // The texts of every event of that name, oldest first.
  static std::vector<std::vector<std::string>> Logged(const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const auto& e : analytics::AnalyticsHelper::Recorded())
      if (e.name == name) out.push_back(e.values);
    return out;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : analytics::AnalyticsHelper::Recorded()) out.push_back(e.name);
    return out;
  }

  std::shared_ptr<FakeStore> store;
};

}  // namespace analyticstest
