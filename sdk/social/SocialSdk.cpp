#include "sdk/social/SocialSdk.h"

namespace sdk::social {

SocialSdk::SocialSdk() : StandIn("SocialSdk", Delivery::MainQueue) { Reset(); }

SocialSdk::~SocialSdk() {
  state_->gone.store(true);
  StopReports();
}

SocialSdk& SocialSdk::Shared() {
  static SocialSdk sdk;
  return sdk;
}

bool SocialSdk::IsInitialized() const { return state_->initialized.load(); }

void SocialSdk::Init(std::function<void()> onInitComplete) {
  Enter("Init");
  InitAnswer answer = initAnswers_.Next();
  Report([state = state_, answer, onInitComplete = std::move(onInitComplete)] {
    if (answer.initialized) state->initialized.store(true);
    if (onInitComplete) onInitComplete();
  });
}

void SocialSdk::ActivateApp() {
  Enter("ActivateApp");
  ++state_->activations;
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
  SetOptions({options, std::nullopt, std::nullopt});
}

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  SetOptions({options, country, state});
}

void SocialSdk::SetOptions(DataProcessingOptions value) {
  Enter("SetDataProcessingOptions", value.Args());
  options_.Set(std::move(value));
}

int SocialSdk::activations() const { return state_->activations.load(); }

std::optional<DataProcessingOptions> SocialSdk::dataProcessingOptions() const { return options_.Get(); }

void SocialSdk::Reset() {
  ResetHarness();
  initAnswers_.Reset();
  state_->initialized.store(false);
  state_->activations.store(0);
  options_.Clear();
  loginAnswers_.Reset();
  graphAnswers_.Reset();
  shareAnswers_.Reset();
  std::lock_guard l(state_->m);
  state_->token.reset();
  state_->friends = {TestAccounts()[1]};
  state_->issued.clear();
  state_->uploads = 0;
}

}  // namespace sdk::social
