#pragma once
// Stand-in for the consent SDK (user messaging platform): it decides whether a consent
// form is required, loads the form, shows it, and stores the player's answer as the TCF
// vendor-consent and purpose-consent strings.
//
// Desktop behaviour: no consent is required (the update reports NotRequired). A form
// that is loaded and shown ends as the player agreeing to everything. Each answer can be
// scripted. Callbacks come through reports(), by default on the stand-in's own worker
// thread, as a phone SDK's do.
//
// Where the answers are stored: a phone SDK writes them into the app's native key-value
// preferences, a store apart from the game's own settings. The platform binds that store
// with SetPreferencesWriter; the stand-in also keeps what it wrote, for Stored().
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/common/Script.h"
#include "sdk/common/StandIn.h"
#include "sdk/consent/ConsentTypes.h"

namespace sdk::consent {

class ConsentSdk : public StandIn {
 public:
  static constexpr const char* kVendorConsentsKey = "IABTCF_VendorConsents";
  static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

  using UpdateCallback = std::function<void(std::optional<FormError> error)>;
  using LoadCallback = std::function<void(std::optional<ConsentForm> form, std::optional<FormError> error)>;
  using DismissedCallback = std::function<void(std::optional<FormError> error)>;
  // Called on the thread that delivers the form's dismissal.
  using PreferencesWriter = std::function<void(const std::string& key, const std::string& value)>;

  ConsentSdk();
  ~ConsentSdk() override;
  // The process's one consent SDK, as the platform reaches a phone SDK.
  static ConsentSdk& Shared();

  // --- The SDK's calls ---
  // The callback comes once, with an error or without; the status changes just before it.
  void RequestConsentInfoUpdate(const RequestParameters& parameters, UpdateCallback onDone);
  ConsentStatus GetConsentStatus() const;
  // The callback comes once, with a form or with an error.
  void LoadForm(LoadCallback onLoaded);
  // The callback comes once, when the player closes the form. A form closed without an
  // error has stored its answer (and the status is Obtained) by the time it comes.
  void ShowForm(const ConsentForm& form, DismissedCallback onDismissed);

  // --- Test hooks ---
  Script<UpdateAnswer>& updateAnswers() { return updateAnswers_; }
  Script<LoadAnswer>& loadAnswers() { return loadAnswers_; }
  Script<FormAnswer>& formAnswers() { return formAnswers_; }
  void SetPreferencesWriter(PreferencesWriter writer);
  // What an answered form last wrote under `key`.
  std::optional<std::string> Stored(const std::string& key) const;
  // The fresh state: status Unknown, nothing stored, default answers, no calls.
  void Reset();

 private:
  // Shared with reports on their way, so a late one never reads a gone stand-in.
  struct State {
    mutable std::mutex m;
    ConsentStatus status = ConsentStatus::Unknown;
    std::map<std::string, std::string> stored;
    PreferencesWriter writer;
    int lastFormId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  Script<UpdateAnswer> updateAnswers_{UpdateAnswer::Status(ConsentStatus::NotRequired)};
  Script<LoadAnswer> loadAnswers_{LoadAnswer::Loaded()};
  Script<FormAnswer> formAnswers_{FormAnswer::Agree()};
};

}  // namespace sdk::consent
