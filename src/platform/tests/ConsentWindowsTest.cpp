#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/platform/Platform.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentLayout.h"
#include "src/platform/consent/ConsentTargetingAds.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"
#include "src/platform/consent/TLConsentFontLoader.h"
#include "src/platform/tests/ConsentFixture.h"

namespace platformtest {
namespace {

using engine::SystemLanguage;
using platform::Platform;
using platform::TLConsentBehaviour;

class ConsentWindowsTest : public ConsentFlowFixture {
 protected:
  ConsentWindowsTest() { engine::Application::SetSystemLanguage(SystemLanguage::English); }
  ~ConsentWindowsTest() override { engine::Application::SetSystemLanguage(SystemLanguage::English); }
  static TLConsentBehaviour& Flow() { return *TLConsentBehaviour::Instance(); }
  // The label of that name under the object, inactive ones included.
  static engine::ui::Text* Label(engine::Component* under, const std::string& name) {
    for (auto* label : under->gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
      if (label->gameObject()->name() == name) return label;
    return nullptr;
  }
  static bool StartEnabled(engine::ui::Image* startImage) {
    return startImage->GetComponent<engine::ui::Button>()->interactable() &&
           startImage->sprite == platform::ConsentLayout::kButtonOn;
  }
};

TEST_F(ConsentWindowsTest, TheKoreanWindowStartsOnlyWithBothRequiredItems) {
  Flow().ShowTOSKR(engine::ScreenOrientation::Portrait);
  platform::ConsentKR* korean = Flow().consentKR();
  ASSERT_NE(korean, nullptr);
  EXPECT_FALSE(StartEnabled(korean->startBtnImage.get()));

  Tap(korean->tosToggle.get());
  ASSERT_TRUE(korean->tosToggle->isOn());
  EXPECT_FALSE(StartEnabled(korean->startBtnImage.get())) << "the privacy item is required too";
  Tap(korean->startBtnImage.get());
  korean->OnClickStartPlayingButton();  // even reached without the button
  EXPECT_EQ(Stored("TOS_Agreed"), "(none)");
  EXPECT_NE(Flow().consentKR(), nullptr);

  Tap(korean->privacyPolicyToggle.get());
  EXPECT_TRUE(StartEnabled(korean->startBtnImage.get()));
  Tap(korean->startBtnImage.get());
  EXPECT_EQ(Stored("TOS_Agreed"), "yes");
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "no") << "the optional item was left off";
  EXPECT_EQ(Flow().consentKR(), nullptr);
}

TEST_F(ConsentWindowsTest, TheWorldWindowStoresOnlyTheTermsAndNamesTheCompany) {
  Flow().ShowTOSWorld();
  platform::ConsentWorld* world = Flow().consentWorld();
  ASSERT_NE(world, nullptr);
  const std::string& label = world->termsOfServiceLabel->text();
  EXPECT_NE(label.find("Ninefold Studio"), std::string::npos) << label;
  EXPECT_EQ(label.find("{0}"), std::string::npos) << label;
  EXPECT_FALSE(StartEnabled(world->startButtonImage.get()));
  Tap(world->termsOfServiceToggle.get());
  EXPECT_TRUE(StartEnabled(world->startButtonImage.get()));
  Tap(world->startButtonImage.get());
  EXPECT_EQ(Stored("TOS_Agreed"), "yes");
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "(none)");
}

TEST_F(ConsentWindowsTest, TheTargetingAdsWindowStoresEveryChangeAndSaveOnlyCloses) {
  Platform::SetIsTargetingAdsAgreed(true);
  Flow().ShowTargetingAds();
  platform::ConsentTargetingAds* ads = Flow().consentTargetingAds();
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->targetingAdsToggle->isOn()) << "it shows the stored choice";
  Tap(ads->targetingAdsToggle.get());
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "no");
  Tap(ads->targetingAdsToggle.get());
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "yes");
  Tap(ads->targetingAdsToggle.get());
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "no");
  Tap(Label(ads, "Ads_Save"));
  EXPECT_EQ(Flow().consentTargetingAds(), nullptr);
  EXPECT_EQ(Stored("Targeting_Ads_Agreed"), "no");
}

TEST_F(ConsentWindowsTest, TextsFollowTheDeviceLanguageWithTheEnglishTextWhereALanguageHasNone) {
  engine::Application::SetSystemLanguage(SystemLanguage::Korean);
  Flow().ShowTargetingAds();
  platform::ConsentTargetingAds* ads = Flow().consentTargetingAds();
  ASSERT_NE(ads, nullptr);
  engine::ui::Text* title = Label(ads, "Ads_Title");
  engine::ui::Text* company = Label(ads, "Ads_Company");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(company, nullptr);
  EXPECT_EQ(title->text(), "맞춤형 광고");
  EXPECT_EQ(title->font, "Sans CJK");
  EXPECT_EQ(company->text(), "Ninefold Studio") << "known only in English, with the company put in";
  EXPECT_EQ(company->font, "Sans");
}

TEST_F(ConsentWindowsTest, AnEscapedLineBreakInATextBreaksTheLine) {
  Flow().ShowTOSWorld();
  auto* localizer = Flow().consentWorld()->GetComponent<platform::FindAndLocalizeAllText>();
  ASSERT_NE(localizer, nullptr);
  engine::ui::Text* label = Label(Flow().consentWorld(), "World_Title");
  localizer->ApplyLocalizedText(label, platform::TLConsentFontLoader(SystemLanguage::English), "one\\ntwo");
  EXPECT_EQ(label->text(), "one\ntwo");
}

TEST_F(ConsentWindowsTest, EachLanguageGetsFontsWithItsGlyphs) {
  const struct {
    SystemLanguage language;
    const char *regular, *bold, *outline;
  } cases[] = {
      {SystemLanguage::Korean, "TLConsent_NotoSansKR-Regular SDF", "TLConsent_NotoSansKR-Regular SDF",
       "TLConsent_NotoSansKR-Regular SDF Outline"},
      {SystemLanguage::Japanese, "NotoSansJP-Regular SDF", "NotoSansJP-Regular SDF", "NotoSansJP-Regular SDF Outline"},
      {SystemLanguage::Chinese, "NotoSansSC-Regular SDF", "NotoSansSC-Regular SDF", "NotoSansSC-Regular SDF Outline"},
      {SystemLanguage::ChineseSimplified, "NotoSans-Regular SDF", "NotoSans-Bold SDF", "NotoSans-Bold SDF Outline"},
      {SystemLanguage::ChineseTraditional, "NotoSans-Regular SDF", "NotoSans-Bold SDF", "NotoSans-Bold SDF Outline"},
      {SystemLanguage::German, "NotoSans-Regular SDF", "NotoSans-Bold SDF", "NotoSans-Bold SDF Outline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::SystemLanguageName(c.language));
    platform::TLConsentFontLoader fonts(c.language);
    ASSERT_TRUE(fonts.DefaultAsset && fonts.BoldAsset && fonts.OutlineMaterial);
    EXPECT_EQ(fonts.DefaultAsset->name, c.regular);
    EXPECT_EQ(fonts.BoldAsset->name, c.bold);
    EXPECT_EQ(fonts.OutlineMaterial->name, c.outline);
  }
  EXPECT_EQ(t.log().CountOfType(engine::LogType::Assert), 0);
}

TEST_F(ConsentWindowsTest, ATapOnALinkOpensItsPageAndATapBesideItNothing) {
  Flow().ShowTargetingAds();
  engine::ui::Text* links = Label(Flow().consentTargetingAds(), "Ads_Links");
  ASSERT_NE(links, nullptr);
  const size_t before = engine::Application::openedURLs().size();
  Tap(links, {-255, 0});  // the label's left end, where its centred text does not reach
  EXPECT_EQ(engine::Application::openedURLs().size(), before);
  Tap(links);
  ASSERT_EQ(engine::Application::openedURLs().size(), before + 1);
  EXPECT_EQ(engine::Application::openedURLs().back(), "https://ninefold.example/ad-partners");

  // A template whose link names no page is logged and the tap does nothing.
  links->SetText("<link=Partners>Our advertising partners</link>");
  Tap(links);
  EXPECT_EQ(engine::Application::openedURLs().size(), before + 1);
  EXPECT_EQ(Lines("no page for the link id Partners").size(), 1u);
}

// Pictures of the two windows of the first run, in English and in Korean, kept beside
// the build for a look at them.
TEST_F(ConsentWindowsTest, PicturesOfTheFirstRunWindows) {
  engine::HeadlessRenderer renderer(t.app());
  for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Korean}) {
    engine::Application::SetSystemLanguage(language);
    const std::string tag = language == SystemLanguage::English ? "en" : "ko";
    Flow().ShowTOSWorld();
    t.RunFrames(2);
    EXPECT_TRUE(t.app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/consent-world-" + tag + ".png"));
    Tap(Flow().consentWorld()->termsOfServiceToggle.get());
    t.RunFrames(2);
    EXPECT_TRUE(t.app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/consent-world-ready-" + tag + ".png"));
    Flow().ShowWindow(static_cast<int>(platform::WindowType::ConsentKR));
    t.RunFrames(2);
    EXPECT_TRUE(t.app().Screenshot(std::string(NINEFOLD_BINARY_DIR) + "/consent-korean-" + tag + ".png"));
    Flow().FinishConsent();
    t.RunFrames(2);
  }
}

}  // namespace
}  // namespace platformtest
