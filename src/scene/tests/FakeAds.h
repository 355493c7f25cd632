#pragma once
// The store's side of the kit's advertising gate, for the kit's tests: bound while it
// lives, answering what the test sets and noting what the kit asked and showed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/foundation/core/TaskManager.h"
#include "src/scene/AdGate.h"

namespace scene::test {

class FakeAds final : public AdGate {
 public:
  // Without a manager the kit sees none, as before the store has made it.
  explicit FakeAds(bool withManager = true) : hasManager(withManager) { Bind(std::shared_ptr<AdGate>(this, [](AdGate*) {})); }
  ~FakeAds() override { Unbind(); }
  FakeAds(const FakeAds&) = delete;
  FakeAds& operator=(const FakeAds&) = delete;

  bool IsRich() override { return rich; }
  int32_t ItemCount(const std::string& itemId) override { return items.count(itemId) ? items.at(itemId) : 0; }
  bool HasManager() override { return hasManager; }
  int BannerHeightInPixel() override { return bannerHeight; }
  bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override {
    asked.push_back({zone, isEnter});
    if (skipOnce) {
      skipOnce = false;
      return false;
    }
    return interstitialGate && interstitialGate(zone, isEnter);
  }
  void ShowInterstitial(const std::string& zone, bool isEnter, CloseCallback onClose) override {
    auto finish = [onClose = std::move(onClose)](InterstitialResult r) {
      if (onClose) onClose(r);
    };
    if (!IsPossibleToShowInterstitial(zone, isEnter)) {
      foundation::TaskManager::DoNextFrame([finish] { finish(InterstitialResult::NOT_POSSIBLE_TO_SHOW); }, 1);
      return;
    }
    shown.push_back({zone, isEnter});
    const InterstitialResult result = closeResult;
    foundation::TaskManager::DoNextFrame([finish, result] { finish(result); }, closeAfterFrames < 1 ? 1 : closeAfterFrames);
  }

  struct Shown {
    std::string zone;
    bool isEnter;
  };
  bool rich = false;
  std::map<std::string, int32_t> items;
  bool hasManager;
  int bannerHeight = 0;
  std::function<bool(const std::string& zone, bool isEnter)> interstitialGate;  // empty: never
  bool skipOnce = false;
  int closeAfterFrames = 1;
  InterstitialResult closeResult = InterstitialResult::CLOSED;
  std::vector<Shown> shown;
  std::vector<Shown> asked;
};

}  // namespace scene::test
