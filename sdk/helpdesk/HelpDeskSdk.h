#pragma once
// Stand-in for the customer-support SDK: its instance (none off a phone), install with
// the API key, domain and app id, the push token, metadata, and the FAQ and conversation
// screens that open over the game.
//
// Behaviour: the instance exists on Android and iOS only (a test can force it either
// way). A screen opens only after an install; it stays open until the test plays the
// player leaving it (ClosePlayerScreen), which raises ScreenClosed through reports(), by
// default on the stand-in's own worker thread, as the phone's interface thread would.
// The API key is kept for reading back and never written to the console.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/common/Event.h"
#include "sdk/common/StandIn.h"

namespace sdk::helpdesk {

enum class Screen { Faqs, Conversation };

const char* ScreenName(Screen screen);

// Whether the SDK gives an instance.
enum class Availability {
  ByPlatform,  // on Android and iOS only, as the phone builds carry the SDK
  Always,
  Never,  // a phone build without the SDK
};

struct Installation {
  std::string apiKey;
  std::string domainName;
  std::string appId;
  std::map<std::string, std::string> config;
};

class HelpDeskSdk : public StandIn {
 public:
  using Map = std::map<std::string, std::string>;

  HelpDeskSdk();
  ~HelpDeskSdk() override;
  static HelpDeskSdk& Shared();
  // The process's SDK instance: Shared().Instance().
  static HelpDeskSdk* GetInstance();

  // --- The SDK's calls ---
  // This stand-in as the SDK's instance, or none where the SDK is not available.
  HelpDeskSdk* Instance();
  void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId, const Map& config);
  void RegisterDeviceToken(const std::string& token);
  void UpdateMetadata(const Map& metadata);
  void ShowFaqs();
  void ShowConversation();
  // Raised when the player leaves a support screen.
  Event<Screen>& ScreenClosed() { return state_->screenClosed; }

  // --- Test hooks ---
  void SetAvailability(Availability availability);
  std::optional<Installation> installation() const;
  std::string deviceToken() const;
  Map metadata() const;  // the last map given
  std::optional<Screen> openScreen() const;
  // The player leaves the open screen; false when none is open.
  bool ClosePlayerScreen();
  // The fresh state: available by platform, not installed, nothing kept, no listeners.
  void Reset();

 private:
  void Open(Screen screen);

  struct State {
    mutable std::mutex m;
    Availability availability = Availability::ByPlatform;
    std::optional<Installation> installation;
    std::string deviceToken;
    Map metadata;
    std::optional<Screen> open;
    Event<Screen> screenClosed;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sdk::helpdesk
