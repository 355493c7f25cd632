#pragma once
// Small helpers of the store driver: reason texts, the store's name for the configured
// store, and the bounded poll the flows wait with.
#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "src/store/StoreOutputs.h"

namespace store {

class IapUtils {
 public:
  // The reason whose name equals `str` ignoring case; Unknown for any other text (an
  // empty one is also asserted).
  static Reason Str2Reason(const std::string& str);
  // "GooglePlay", "AmazonApps", "AppleAppStore", "WinRT" for the configured store; "" otherwise.
  static std::string GetIapStoreName();
  // True as soon as `condition` holds, tested now and then every `frequency` ms of game
  // time; false once more than `timeout` ms of game time have passed (a negative timeout
  // waits for ever).
  static engine::Task<bool> WaitUntil(std::function<bool()> condition, int frequency, int timeout);
};

// A flow's failure: its text is the reason's name.
class ReasonError : public std::runtime_error {
 public:
  explicit ReasonError(Reason reason) : std::runtime_error(ReasonName(reason)) {}
};

}  // namespace store
