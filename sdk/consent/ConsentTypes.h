#pragma once
// What the consent SDK stand-in takes and gives: request parameters, the consent status,
// a loaded form's handle, errors, and the answers a test scripts.
#include <optional>
#include <string>

namespace sdk::consent {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

const char* ConsentStatusName(ConsentStatus status);

struct RequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
};

// A form the SDK loaded; shown through ConsentSdk::ShowForm.
struct ConsentForm {
  int id = 0;
};

// How a consent-information update ends: an error, or the status the SDK now reports.
struct UpdateAnswer {
  ConsentStatus status = ConsentStatus::NotRequired;
  std::optional<std::string> error;

  static UpdateAnswer Status(ConsentStatus s) { return {s, std::nullopt}; }
  static UpdateAnswer Error(std::string message) { return {ConsentStatus::Unknown, std::move(message)}; }
};

// How a form load ends: a form, or an error.
struct LoadAnswer {
  std::optional<std::string> error;

  static LoadAnswer Loaded() { return {}; }
  static LoadAnswer Error(std::string message) { return {std::move(message)}; }
};

// How a shown form ends. Without an error, the player's answer: the vendor-consent and
// purpose-consent strings the SDK then stores (one "0"/"1" character per vendor or
// purpose). Agree gives every vendor and purpose; Reject leaves no vendor consents.
struct FormAnswer {
  std::optional<std::string> error;
  std::string vendorConsents;
  std::string purposeConsents;

  static FormAnswer Agree();
  static FormAnswer Reject();
  static FormAnswer Answer(std::string vendors, std::string purposes) {
    return {std::nullopt, std::move(vendors), std::move(purposes)};
  }
  static FormAnswer Error(std::string message) { return {std::move(message), {}, {}}; }
};

}  // namespace sdk::consent
