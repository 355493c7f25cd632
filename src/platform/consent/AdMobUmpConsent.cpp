#include "src/platform/consent/AdMobUmpConsent.h"

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/app/LoadPhases.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/native/SharedPreferences.h"
#include "src/foundation/core/Debugger.h"
#include "src/platform/consent/CMPDataAccess.h"

namespace platform {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using sdk::consent::ConsentForm;
using sdk::consent::ConsentSdk;
using sdk::consent::ConsentStatus;
using sdk::consent::FormError;

// What the preparing load leaves for the first-run request.
struct Shared final : engine::AppService {
  explicit Shared(engine::App&) {}
  UmpStatusType status = UmpStatusType::BeforeLoad;
  std::string message;
  std::optional<ConsentForm> consentForm;
};

Shared& S() { return engine::App::Current().Service<Shared>(); }

void Publish(UmpStatusType status, std::string message, std::optional<ConsentForm> form) {
  Shared& s = S();
  s.status = status;
  s.message = std::move(message);
  s.consentForm = form;
}

// One answer of the SDK on its way from the SDK's thread: written first, then flagged.
template <class T>
struct Pending {
  std::mutex m;
  std::optional<T> value;
  std::atomic<bool> done{false};

  void Set(T answer) {
    {
      std::lock_guard l(m);
      if (value) return;
      value = std::move(answer);
    }
    done.store(true, std::memory_order_release);
  }
};

template <class T>
using PendingPtr = std::shared_ptr<Pending<T>>;

// The answer, or none when `timeout` seconds (real time) passed first; no timeout when
// it is not positive.
template <class T>
engine::Task<std::optional<T>> AwaitAnswer(PendingPtr<T> pending, double timeout) {
  const double deadline = timeout > 0 ? engine::Time::realtimeSinceStartup() + timeout
                                      : std::numeric_limits<double>::infinity();
  co_await engine::WaitUntil(
      [deadline](const PendingPtr<T>& p) {
        return p->done.load(std::memory_order_acquire) || engine::App::Current().RealtimeSinceStartup() >= deadline;
      },
      pending);
  if (!pending->done.load(std::memory_order_acquire)) co_return std::nullopt;
  std::lock_guard l(pending->m);
  co_return pending->value;
}

// A phone's SDK writes the answers into the app's native preferences; the stand-in is
// told to do the same.
void BindPreferences() {
  ConsentSdk::Shared().SetPreferencesWriter(
      [](const std::string& key, const std::string& value) { sdk::native::SharedPreferences::putString(key, value); });
}

using UpdateAnswer = std::optional<FormError>;
struct LoadAnswer {
  std::optional<ConsentForm> form;
  std::optional<FormError> error;
};
using DismissAnswer = std::optional<FormError>;

// None: no answer in time.
engine::Task<std::optional<UpdateAnswer>> RequestUpdate() {
  auto pending = std::make_shared<Pending<UpdateAnswer>>();
  sdk::consent::RequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  ConsentSdk::Shared().RequestConsentInfoUpdate(parameters, [pending](std::optional<FormError> error) { pending->Set(error); });
  engine::Task<std::optional<UpdateAnswer>> answer = AwaitAnswer(pending, AdMobUmpConsent::kSdkTimeoutSeconds);
  co_return co_await answer;
}

// The form, or the message of why there is none.
engine::Task<LoadAnswer> LoadForm() {
  auto pending = std::make_shared<Pending<LoadAnswer>>();
  ConsentSdk::Shared().LoadForm([pending](std::optional<ConsentForm> form, std::optional<FormError> error) {
    pending->Set(LoadAnswer{form, error});
  });
  engine::Task<std::optional<LoadAnswer>> answer = AwaitAnswer(pending, AdMobUmpConsent::kSdkTimeoutSeconds);
  std::optional<LoadAnswer> got = co_await answer;
  if (!got) co_return LoadAnswer{std::nullopt, FormError{0, AdMobUmpConsent::kTimeoutMessage}};
  if (!got->form && !got->error) got->error = FormError{0, "no form"};
  co_return *got;
}

// Shows the form and waits for the player to close it.
engine::Task<UmpResult> ShowForm(ConsentForm form) {
  auto pending = std::make_shared<Pending<DismissAnswer>>();
  ConsentSdk::Shared().ShowForm(form, [pending](std::optional<FormError> error) { pending->Set(error); });
  engine::Task<std::optional<DismissAnswer>> answer = AwaitAnswer(pending, 0);
  std::optional<DismissAnswer> dismissed = co_await answer;
  if (dismissed && *dismissed) {
    Debugger::Log("ConsentForm.Show .. error : " + (*dismissed)->message);
    co_return UmpResult{UmpStatusType::ShowError, (*dismissed)->message};
  }
  Debugger::Log("Show success");
  if (CMPDataAccess::IsAgreed()) co_return UmpResult{UmpStatusType::Agreed, "Agreed"};
  co_return UmpResult{UmpStatusType::Rejected, "Reject"};
}

std::string UpdateErrorText(const std::optional<UpdateAnswer>& answer) {
  return answer ? (*answer)->message : std::string(AdMobUmpConsent::kTimeoutMessage);
}

}  // namespace

int AdMobUmpConsent::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::AfterAssembliesLoaded, [] { Load().Forget(); });
}

engine::Task<void> AdMobUmpConsent::Load() {
  BindPreferences();
  std::optional<UpdateAnswer> update;
  try {
    engine::Task<std::optional<UpdateAnswer>> request = RequestUpdate();
    update = co_await request;
  } catch (const std::exception& e) {
    // Nobody awaits this load: an SDK that fails to start the update has answered with an error.
    update = UpdateAnswer{FormError{0, e.what()}};
  }
  if (!update || *update) {
    Debugger::Log("update error !!");
    Publish(UmpStatusType::UpdateError, UpdateErrorText(update), std::nullopt);
    co_return;
  }
  Debugger::Log("Consent information updated.");
  switch (ConsentSdk::Shared().GetConsentStatus()) {
    case ConsentStatus::Obtained:
      Debugger::Log("ConsentStatus is Obtained");
      Publish(UmpStatusType::Obtained, "ConsentStatus is Obtained", S().consentForm);
      co_return;
    case ConsentStatus::NotRequired:
      Debugger::Log("ConsentStatus is NotRequired");
      Publish(UmpStatusType::NotRequired, "ConsentStatus is NotRequired", std::nullopt);
      co_return;
    case ConsentStatus::Unknown:
    case ConsentStatus::Required:
      break;
  }
  Debugger::Log("Load the initial consent request form for the user.");
  LoadAnswer loaded;
  try {
    engine::Task<LoadAnswer> load = LoadForm();
    loaded = co_await load;
  } catch (const std::exception& e) {
    loaded = LoadAnswer{std::nullopt, FormError{0, e.what()}};
  }
  if (loaded.error) {
    Debugger::Log("ConsentForm.Load .. error : " + loaded.error->message);
    Publish(UmpStatusType::LoadError, loaded.error->message, std::nullopt);
    co_return;
  }
  Publish(UmpStatusType::ReadyToShow, S().message, loaded.form);
}

engine::Task<UmpResult> AdMobUmpConsent::Show() {
  co_await engine::WaitUntil([] { return S().status != UmpStatusType::BeforeLoad; });
  const Shared& s = S();
  switch (s.status) {
    case UmpStatusType::NotRequired:
    case UmpStatusType::Obtained:
    case UmpStatusType::UpdateError:
    case UmpStatusType::LoadError:
      co_return UmpResult{s.status, s.message};
    default:
      break;
  }
  if (!s.consentForm) co_return UmpResult{UmpStatusType::ShowError, "no form"};
  engine::Task<UmpResult> shown = ShowForm(*s.consentForm);
  co_return co_await shown;
}

engine::Task<UmpResult> AdMobUmpConsent::ShowAgain() {
  BindPreferences();
  engine::Task<std::optional<UpdateAnswer>> request = RequestUpdate();
  std::optional<UpdateAnswer> update = co_await request;
  if (!update || *update) {
    Debugger::Log("update error !!");
    co_return UmpResult{UmpStatusType::UpdateError, UpdateErrorText(update)};
  }
  Debugger::Log("Consent information updated.");
  if (ConsentSdk::Shared().GetConsentStatus() == ConsentStatus::NotRequired) {
    Debugger::Log("ConsentStatus is NotRequired");
    co_return UmpResult{UmpStatusType::NotRequired, "ConsentStatus is NotRequired"};
  }
  Debugger::Log("Load the initial consent request form for the user.");
  engine::Task<LoadAnswer> load = LoadForm();
  LoadAnswer loaded = co_await load;
  if (loaded.error) {
    Debugger::Log("ConsentForm.Load .. error : " + loaded.error->message);
    co_return UmpResult{UmpStatusType::ShowError, loaded.error->message};
  }
  engine::Task<UmpResult> shown = ShowForm(*loaded.form);
  co_return co_await shown;
}

UmpStatusType AdMobUmpConsent::Status() { return S().status; }
std::string AdMobUmpConsent::Message() { return S().message; }
std::optional<ConsentForm> AdMobUmpConsent::consentForm() { return S().consentForm; }

}  // namespace platform
