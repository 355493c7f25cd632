#include "sdk/helpdesk/HelpDeskSdk.h"

#include "engine/app/Application.h"
#include "engine/core/Console.h"

namespace sdk::helpdesk {

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::Faqs: return "Faqs";
    case Screen::Conversation: return "Conversation";
  }
  return "?";
}

HelpDeskSdk::HelpDeskSdk() : StandIn("HelpDeskSdk", Delivery::Worker) {}

HelpDeskSdk::~HelpDeskSdk() { StopReports(); }

HelpDeskSdk& HelpDeskSdk::Shared() {
  static HelpDeskSdk sdk;
  return sdk;
}

HelpDeskSdk* HelpDeskSdk::GetInstance() { return Shared().Instance(); }

HelpDeskSdk* HelpDeskSdk::Instance() {
  Enter("Instance");
  Availability availability;
  {
    std::lock_guard l(state_->m);
    availability = state_->availability;
  }
  switch (availability) {
    case Availability::Always: return this;
    case Availability::Never: return nullptr;
    case Availability::ByPlatform: return engine::Application::isMobilePlatform() ? this : nullptr;
  }
  return nullptr;
}

void HelpDeskSdk::Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                          const Map& config) {
  Enter("Install", {apiKey, domainName, appId, ArgText(config)});
  std::lock_guard l(state_->m);
  state_->installation = Installation{apiKey, domainName, appId, config};
}

void HelpDeskSdk::RegisterDeviceToken(const std::string& token) {
  Enter("RegisterDeviceToken", {token});
  std::lock_guard l(state_->m);
  state_->deviceToken = token;
}

void HelpDeskSdk::UpdateMetadata(const Map& metadata) {
  Enter("UpdateMetadata", {ArgText(metadata)});
  std::lock_guard l(state_->m);
  state_->metadata = metadata;
}

void HelpDeskSdk::ShowFaqs() {
  Enter("ShowFaqs");
  Open(Screen::Faqs);
}

void HelpDeskSdk::ShowConversation() {
  Enter("ShowConversation");
  Open(Screen::Conversation);
}

void HelpDeskSdk::Open(Screen screen) {
  std::lock_guard l(state_->m);
  if (!state_->installation) {
    engine::Console::LogWarning(std::string("HelpDeskSdk: ") + ScreenName(screen) +
                                " asked before install; nothing opens");
    return;
  }
  state_->open = screen;
}

void HelpDeskSdk::SetAvailability(Availability availability) {
  std::lock_guard l(state_->m);
  state_->availability = availability;
}

std::optional<Installation> HelpDeskSdk::installation() const {
  std::lock_guard l(state_->m);
  return state_->installation;
}

std::string HelpDeskSdk::deviceToken() const {
  std::lock_guard l(state_->m);
  return state_->deviceToken;
}

HelpDeskSdk::Map HelpDeskSdk::metadata() const {
  std::lock_guard l(state_->m);
  return state_->metadata;
}

std::optional<Screen> HelpDeskSdk::openScreen() const {
  std::lock_guard l(state_->m);
  return state_->open;
}

bool HelpDeskSdk::ClosePlayerScreen() {
  Screen closed;
  {
    std::lock_guard l(state_->m);
    if (!state_->open) return false;
    closed = *state_->open;
    state_->open.reset();
  }
  Report([state = state_, closed] { state->screenClosed.Raise(closed); });
  return true;
}

void HelpDeskSdk::Reset() {
  ResetHarness();
  state_->screenClosed.Clear();
  std::lock_guard l(state_->m);
  state_->availability = Availability::ByPlatform;
  state_->installation.reset();
  state_->deviceToken.clear();
  state_->metadata.clear();
  state_->open.reset();
}

}  // namespace sdk::helpdesk
