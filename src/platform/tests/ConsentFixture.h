#pragma once
// The first-run consent flow over the headless App: its templates registered, the
// consent SDK and the tracking plug-in answering inline (as scripted), the native
// preferences empty, an Android device in the country a test sets, the adapter
// installed, analytics events kept, and taps landing where a window's parts are drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/native/SharedPreferences.h"
#include "sdk/tracking/TrackingPlugin.h"
#include "src/platform/AnalyticsServices.h"
#include "src/platform/consent/AdMobUmpConsent.h"
#include "src/platform/consent/ConsentTemplates.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/platform/consent/UmpHelper.h"
#include "src/platform/tests/PlatformFixture.h"
#include "src/scene/ScreenLock.h"

namespace platformtest {

struct SentEvent {
  std::string name;
  std::vector<std::string> values;
};

class ConsentFlowFixture : public PlatformTest {
 protected:
  ConsentFlowFixture() {
    platform::ConsentTemplates::Register();
    Consent().Reset();
    Consent().reports().SetDelivery(sdk::Delivery::Inline);
    Tracking().Reset();
    Tracking().reports().SetDelivery(sdk::Delivery::Inline);
    sdk::native::SharedPreferences::clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Device().locale = "US";
    platform::UmpHelper::SetUmpConsent(std::make_shared<platform::AdMobUmpConsent>());
    platform::AnalyticsServices::logEvent = [this](const std::string& name, int, const std::vector<std::string>& values) {
      events.push_back({name, values});
      return true;
    };
  }
  ~ConsentFlowFixture() override {
    platform::AnalyticsServices::Unbind();
    Consent().Reset();
    Tracking().Reset();
    sdk::native::SharedPreferences::clear();
  }
  static sdk::consent::ConsentSdk& Consent() { return sdk::consent::ConsentSdk::Shared(); }
  static sdk::tracking::TrackingPlugin& Tracking() { return sdk::tracking::TrackingPlugin::Shared(); }
  static bool Locked() { return SvcModule::Core::ScreenLock::IsLock(); }
  static std::string Stored(const char* key) { return engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key, "") : "(none)"; }

  // The preparing load, answered as scripted.
  void Prepare(sdk::consent::ConsentStatus status, std::optional<sdk::consent::FormAnswer> answer = std::nullopt) {
    Consent().updateAnswers().Push(sdk::consent::UpdateAnswer::Status(status));
    if (answer) Consent().formAnswers().Push(*answer);
    platform::AdMobUmpConsent::Load().Forget();
  }
  // The screen point at the centre of the component's rectangle.
  static engine::Vec2 Centre(engine::Component* c, engine::Vec2 offset = {0, 0}) {
    auto* rect = engine::ui::RectTransform::Of(c->gameObject());
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    auto* cam = engine::ui::RectTransformUtility::ResolveCamera(rect, nullptr);
    return engine::ui::RectTransformUtility::WorldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f) + offset;
  }
  // A tap where the component is drawn; the interface is laid out first.
  void Tap(engine::Component* c, engine::Vec2 offset = {0, 0}) {
    ASSERT_NE(c, nullptr);
    t.RunFrames(1);
    engine::test::TapScreen(t, Centre(c, offset));
  }
  std::vector<SentEvent> Named(const std::string& name) const {
    std::vector<SentEvent> out;
    for (const auto& e : events)
      if (e.name == name) out.push_back(e);
    return out;
  }

  std::vector<SentEvent> events;
};

}  // namespace platformtest
