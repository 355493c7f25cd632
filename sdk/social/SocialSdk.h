#pragma once
// Stand-in for the social SDK as the game starts it: initialisation with a completion
// callback, the initialised flag, app activation, and its data-processing options.
//
// Behaviour: Init completes as scripted (default: initialised). The completion comes
// through reports(), by default on the main-thread queue, where the SDK finishes its
// start-up; the flag turns true just before the callback runs, so a caller polling it
// once a frame sees it then. The flag is safe to read from any thread.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/social/DataProcessingSetting.h"

namespace sdk::social {

// Whether an init ends with the SDK initialised (a build without an app id does not).
struct InitAnswer {
  bool initialized = true;

  static InitAnswer Initialized() { return {true}; }
  static InitAnswer NotInitialized() { return {false}; }
};

class SocialSdk : public StandIn {
 public:
  SocialSdk();
  ~SocialSdk() override;
  static SocialSdk& Shared();

  // --- The SDK's calls ---
  bool IsInitialized() const;
  void Init(std::function<void()> onInitComplete);
  void ActivateApp();
  void SetDataProcessingOptions(const std::vector<std::string>& options);
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  // --- Test hooks ---
  Script<InitAnswer>& initAnswers() { return initAnswers_; }
  int activations() const;
  // The last setting given; none before the first.
  std::optional<DataProcessingOptions> dataProcessingOptions() const;
  // The fresh state: not initialised, nothing set, default answers, no calls.
  void Reset();

 private:
  void SetOptions(DataProcessingOptions value);

  struct State {
    std::atomic<bool> initialized{false};
    std::atomic<int> activations{0};
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  DataProcessingSetting options_;
  Script<InitAnswer> initAnswers_{InitAnswer::Initialized()};
};

}  // namespace sdk::social
