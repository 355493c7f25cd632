#include "sdk/consent/ConsentSdk.h"

namespace sdk::consent {

namespace {
// One character per vendor or purpose; long enough to look like a real list.
constexpr int kVendorCount = 40;
constexpr int kPurposeCount = 11;
// Error codes tell the three calls' errors apart; nothing reads them further.
constexpr int kUpdateErrorCode = 1, kLoadErrorCode = 2, kShowErrorCode = 3;
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return "?";
}

FormAnswer FormAnswer::Agree() { return Answer(std::string(kVendorCount, '1'), std::string(kPurposeCount, '1')); }
FormAnswer FormAnswer::Reject() { return Answer("", std::string(kPurposeCount, '0')); }

ConsentSdk::ConsentSdk() : StandIn("ConsentSdk", Delivery::Worker) {}

ConsentSdk::~ConsentSdk() { StopReports(); }

ConsentSdk& ConsentSdk::Shared() {
  static ConsentSdk sdk;
  return sdk;
}

void ConsentSdk::RequestConsentInfoUpdate(const RequestParameters& parameters, UpdateCallback onDone) {
  Enter("RequestConsentInfoUpdate", {"tagForUnderAgeOfConsent=" + ArgText(parameters.tagForUnderAgeOfConsent)});
  UpdateAnswer answer = updateAnswers_.Next();
  Report([state = state_, answer, onDone = std::move(onDone)] {
    if (answer.error) {
      if (onDone) onDone(FormError{kUpdateErrorCode, *answer.error});
      return;
    }
    {
      std::lock_guard l(state->m);
      state->status = answer.status;
    }
    if (onDone) onDone(std::nullopt);
  });
}

ConsentStatus ConsentSdk::GetConsentStatus() const {
  std::lock_guard l(state_->m);
  return state_->status;
}

void ConsentSdk::LoadForm(LoadCallback onLoaded) {
  Enter("LoadForm");
  LoadAnswer answer = loadAnswers_.Next();
  std::optional<ConsentForm> form;
  if (!answer.error) {
    std::lock_guard l(state_->m);
    form = ConsentForm{++state_->lastFormId};
  }
  Report([answer, form, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (answer.error)
      onLoaded(std::nullopt, FormError{kLoadErrorCode, *answer.error});
    else
      onLoaded(form, std::nullopt);
  });
}

void ConsentSdk::ShowForm(const ConsentForm& form, DismissedCallback onDismissed) {
  Enter("ShowForm", {ArgText(form.id)});
  bool known;
  {
    std::lock_guard l(state_->m);
    known = form.id > 0 && form.id <= state_->lastFormId;
  }
  FormAnswer answer = known ? formAnswers_.Next() : FormAnswer::Error("the form was never loaded");
  Report([state = state_, answer, onDismissed = std::move(onDismissed)] {
    if (answer.error) {
      if (onDismissed) onDismissed(FormError{kShowErrorCode, *answer.error});
      return;
    }
    PreferencesWriter writer;
    {
      std::lock_guard l(state->m);
      state->stored[kVendorConsentsKey] = answer.vendorConsents;
      state->stored[kPurposeConsentsKey] = answer.purposeConsents;
      state->status = ConsentStatus::Obtained;
      writer = state->writer;
    }
    if (writer) {
      writer(kVendorConsentsKey, answer.vendorConsents);
      writer(kPurposeConsentsKey, answer.purposeConsents);
    }
    if (onDismissed) onDismissed(std::nullopt);
  });
}

void ConsentSdk::SetPreferencesWriter(PreferencesWriter writer) {
  std::lock_guard l(state_->m);
  state_->writer = std::move(writer);
}

std::optional<std::string> ConsentSdk::Stored(const std::string& key) const {
  std::lock_guard l(state_->m);
  auto it = state_->stored.find(key);
  if (it == state_->stored.end()) return std::nullopt;
  return it->second;
}

void ConsentSdk::Reset() {
  ResetHarness();
  updateAnswers_.Reset();
  loadAnswers_.Reset();
  formAnswers_.Reset();
  std::lock_guard l(state_->m);
  state_->status = ConsentStatus::Unknown;
  state_->stored.clear();
  state_->writer = nullptr;
}

}  // namespace sdk::consent
