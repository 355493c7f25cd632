#include "src/platform/consent/ConsentTemplates.h"

#include <string>

#include "engine/app/LoadPhases.h"
#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "src/foundation/pool/Recycler.h"
#include "src/platform/consent/ATTHelper.h"
#include "src/platform/consent/ConsentEU.h"
#include "src/platform/consent/ConsentKR.h"
#include "src/platform/consent/ConsentLayout.h"
#include "src/platform/consent/ConsentTargetingAds.h"
#include "src/platform/consent/ConsentWorld.h"
#include "src/platform/consent/FindAndLocalizeAllText.h"
#include "src/platform/consent/TLConsentBehaviour.h"
#include "src/platform/consent/TLConsentCheatView.h"

namespace platform {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using L = ConsentLayout;
using Look = ConsentLayout::Look;

const std::vector<engine::ui::UISprite>& StartSprites() {
  static const std::vector<engine::ui::UISprite> sprites{{L::kSprites, L::kButtonOff}, {L::kSprites, L::kButtonOn}};
  return sprites;
}

// A window's root: over the whole canvas, with the veil under its panel.
template <class W>
W* WindowRoot(const char* name, Object* parent) {
  auto* root = L::Fill(name, parent);
  L::Dim(root->gameObject());
  return root->gameObject()->template AddComponent<W>();
}

// Added last, so that it finds every label the template made.
void Localize(engine::Component* window) { window->gameObject()->AddComponent<FindAndLocalizeAllText>(); }

Object* BuildCanvas(Object* parent) {
  Object* root = Object::Create(TLConsentBehaviour::kTemplateName, parent);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = 1000;  // over every other interface of the game
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  scaler->referenceResolution = {640, 1136};
  root->AddComponent<TLConsentBehaviour>();
  return root;
}

Object* BuildWorld(Object* parent) {
  auto* w = WindowRoot<ConsentWorld>("ConsentWorld", parent);
  Object* panel = L::Panel(w->gameObject(), {584, 600})->gameObject();
  L::Label("World_Title", panel, "Welcome!", 40, Look::Bold, {520, 60}, {0, 245}, TextAnchor::MiddleCenter);
  L::Label("World_Body", panel,
           "Before you start, please read our Terms of Service and Privacy Policy. You can open them below.", 26,
           Look::Regular, {520, 140}, {0, 145}, TextAnchor::UpperCenter);
  L::LinkLabel("World_Links", panel, "<link=TOS>Terms of Service</link>     <link=PrivacyPolicy>Privacy Policy</link>", 26,
               {540, 50}, {0, 55});
  auto* toggle = L::ToggleRow("TermsToggle", panel, "World_Agree",
                              "I have read and accept the Terms of Service and the Privacy Policy of {0}.", 25, {520, 110},
                              {0, -55});
  auto* start = L::WideButton("StartButton", panel, "World_Start", "Start playing", {440, 96}, {0, -205}, false);
  engine::Ref<ConsentWorld> self(w);
  w->termsOfServiceToggle = toggle;
  w->termsOfServiceLabel = L::ToggleLabel(toggle);
  w->startButtonImage = start->GetComponent<engine::ui::Image>();
  w->buttonSprites = StartSprites();
  toggle->onValueChanged.Add([self](bool) {
    if (self) self->OnValueChangeTermsOfServiceToggle();
  });
  start->onClick.Add([self] {
    if (self) self->OnClickStartPlayingButton();
  });
  Localize(w);
  return w->gameObject();
}

// A required or optional item of the Korean window: its toggle and the link to its page.
engine::ui::Toggle* KoreanItem(Object* panel, const std::string& key, const std::string& text, const std::string& linkId,
                               Vec2 rowSize, Vec2 at) {
  auto* toggle = L::ToggleRow(key + "Toggle", panel, key, text, 24, rowSize, at);
  L::LinkLabel(key + "Link", panel, "<link=" + linkId + ">View</link>", 24, {90, 60}, at + Vec2{rowSize.x / 2 + 50, 0});
  return toggle;
}

Object* BuildKorean(Object* parent, bool landscape) {
  auto* w = WindowRoot<ConsentKR>(landscape ? "ConsentKR_Landscape" : "ConsentKR_Portrait", parent);
  Object* panel = L::Panel(w->gameObject(), landscape ? Vec2{1040, 600} : Vec2{584, 900})->gameObject();
  // Portrait: one column. Landscape: the texts left, the items and the button right.
  const Vec2 rowSize = landscape ? Vec2{420, 96} : Vec2{430, 100};
  const float rowX = landscape ? 190 : -40;
  const float rowY[3] = {landscape ? 200.f : 200.f, landscape ? 95.f : 90.f, landscape ? -10.f : -20.f};
  L::Label("KR_Title", panel, "Terms and consent", 40, Look::Bold, landscape ? Vec2{440, 60} : Vec2{520, 60},
           landscape ? Vec2{-270, 220} : Vec2{0, 390}, TextAnchor::MiddleCenter);
  L::Label("KR_Body", panel, "Please agree to the terms below to start the game.", 25, Look::Regular,
           landscape ? Vec2{440, 110} : Vec2{520, 80}, landscape ? Vec2{-270, 120} : Vec2{0, 310},
           landscape ? TextAnchor::UpperLeft : TextAnchor::UpperCenter);
  auto* terms = KoreanItem(panel, "KR_Terms", "[Required] I agree to the Terms of Service.", "TOS_KR", rowSize, {rowX, rowY[0]});
  auto* privacy = KoreanItem(panel, "KR_Privacy", "[Required] I agree to the collection and use of my personal information.",
                             "PrivacyPolicy_KR", rowSize, {rowX, rowY[1]});
  auto* ads = KoreanItem(panel, "KR_Ads", "[Optional] I agree to receive personalised ads.", "Ads", rowSize, {rowX, rowY[2]});
  L::Label("KR_Note", panel,
           "You can play without agreeing to the optional item, and change your choice at any time in the settings.", 21,
           Look::Regular, landscape ? Vec2{440, 170} : Vec2{520, 110}, landscape ? Vec2{-270, -60} : Vec2{0, -145},
           landscape ? TextAnchor::UpperLeft : TextAnchor::UpperCenter);
  auto* start = L::WideButton("StartButton", panel, "KR_Start", "Start playing", landscape ? Vec2{400, 90} : Vec2{440, 96},
                              landscape ? Vec2{240, -195} : Vec2{0, -340}, false);
  engine::Ref<ConsentKR> self(w);
  w->tosToggle = terms;
  w->privacyPolicyToggle = privacy;
  w->targetingAdsToggle = ads;
  w->startBtnImage = start->GetComponent<engine::ui::Image>();
  w->btnSprites = StartSprites();
  terms->onValueChanged.Add([self](bool) {
    if (self) self->OnClickTermsOfServiceToggle();
  });
  privacy->onValueChanged.Add([self](bool) {
    if (self) self->OnClickProtectionPolicyToggle();
  });
  start->onClick.Add([self] {
    if (self) self->OnClickStartPlayingButton();
  });
  Localize(w);
  return w->gameObject();
}

Object* BuildEU(Object* parent, bool landscape) {
  auto* w = WindowRoot<ConsentEU>(landscape ? "ConsentEU_Landscape" : "ConsentEU_Portrait", parent);
  Object* panel = L::Panel(w->gameObject(), landscape ? Vec2{1040, 600} : Vec2{584, 860})->gameObject();
  const Vec2 rowSize = landscape ? Vec2{480, 110} : Vec2{520, 120};
  L::Label("EU_Title", panel, "Your privacy", 40, Look::Bold, landscape ? Vec2{440, 60} : Vec2{520, 60},
           landscape ? Vec2{-270, 220} : Vec2{0, 365}, TextAnchor::MiddleCenter);
  L::Label("EU_Body", panel, "We use your data to run the game and, with your consent, to show ads that suit you.", 25,
           Look::Regular, landscape ? Vec2{440, 200} : Vec2{520, 120}, landscape ? Vec2{-270, 110} : Vec2{0, 265},
           landscape ? TextAnchor::UpperLeft : TextAnchor::UpperCenter);
  auto* terms = L::ToggleRow("TermsToggle", panel, "EU_Terms", "I accept the Terms of Service and the Privacy Policy of {0}.",
                             24, rowSize, landscape ? Vec2{240, 170} : Vec2{0, 130});
  auto* ads = L::ToggleRow("AdsToggle", panel, "EU_Ads", "I agree that {0} and its partners may use my data for personalised ads.",
                           24, rowSize, landscape ? Vec2{240, 40} : Vec2{0, 0});
  L::LinkLabel("EU_Links", panel,
               "<link=TOS>Terms of Service</link>   <link=PrivacyPolicy>Privacy Policy</link>   <link=Ads>Ad partners</link>", 23,
               landscape ? Vec2{460, 80} : Vec2{540, 80}, landscape ? Vec2{-270, -120} : Vec2{0, -125});
  auto* start = L::WideButton("StartButton", panel, "EU_Start", "Start playing", landscape ? Vec2{400, 90} : Vec2{440, 96},
                              landscape ? Vec2{240, -195} : Vec2{0, -310}, false);
  engine::Ref<ConsentEU> self(w);
  w->termsOfServiceToggle = terms;
  w->targetingAdsToggle = ads;
  w->termsOfServiceCompanyLabel = L::ToggleLabel(terms);
  w->personalCompanyLabel = L::ToggleLabel(ads);
  w->startButtonImage = start->GetComponent<engine::ui::Image>();
  w->buttonSprites = StartSprites();
  terms->onValueChanged.Add([self](bool) {
    if (self) self->OnValueChangeTermsOfServiceToggle();
  });
  ads->onValueChanged.Add([self](bool) {
    if (self) self->OnValueChangeTargetingAdsToggle();
  });
  start->onClick.Add([self] {
    if (self) self->OnClickStartPlayingButton();
  });
  Localize(w);
  return w->gameObject();
}

Object* BuildTargetingAds(Object* parent) {
  auto* w = WindowRoot<ConsentTargetingAds>("ConsentTargetingAds", parent);
  Object* panel = L::Panel(w->gameObject(), {584, 600})->gameObject();
  L::Label("Ads_Title", panel, "Personalised ads", 40, Look::Bold, {520, 60}, {0, 245}, TextAnchor::MiddleCenter);
  L::Label("Ads_Body", panel,
           "Allow ads that match your interests? With this off you still see ads, but they will be less relevant to you.", 25,
           Look::Regular, {520, 140}, {0, 145}, TextAnchor::UpperCenter);
  auto* toggle = L::ToggleRow("AdsToggle", panel, "Ads_Agree", "Allow {0} and its partners to show me personalised ads.", 25,
                              {520, 110}, {0, 20});
  L::LinkLabel("Ads_Links", panel, "<link=Ads>Our advertising partners</link>", 25, {520, 50}, {0, -80});
  auto* save = L::WideButton("SaveButton", panel, "Ads_Save", "Save", {300, 90}, {0, -205}, true);
  // The company's name reads the same in every language: the table has it in English only.
  L::Label("Ads_Company", panel, "{0}", 20, Look::Regular, {520, 30}, {0, -272}, TextAnchor::MiddleCenter);
  engine::Ref<ConsentTargetingAds> self(w);
  engine::Ref<engine::ui::Toggle> toggleRef(toggle);
  w->targetingAdsToggle = toggle;
  w->termsOfServiceLabel = L::ToggleLabel(toggle);
  toggle->onValueChanged.Add([self, toggleRef](bool) {
    if (self) self->OnClickTargetingAdsToggle(toggleRef.get());
  });
  save->onClick.Add([self] {
    if (self) self->OnClickSaveButton();
  });
  Localize(w);
  return w->gameObject();
}

ATTPrePrompt* BuildPrePrompt(Object* parent, bool landscape) {
  auto* root = L::Fill(landscape ? "PrePrompt_Landscape" : "PrePrompt_Portrait", parent);
  auto* screen = root->gameObject()->AddComponent<ATTPrePrompt>();  // hides itself
  L::Dim(root->gameObject());
  Object* panel = L::Panel(root->gameObject(), landscape ? Vec2{1000, 560} : Vec2{584, 780})->gameObject();
  L::Sprite("Icon", panel, "consent_shield", {140, 140}, landscape ? Vec2{-360, 40} : Vec2{0, 280});
  L::Label("ATT_Title", panel, "Help keep the game free", 36, Look::Bold, landscape ? Vec2{640, 60} : Vec2{520, 60},
           landscape ? Vec2{100, 200} : Vec2{0, 165}, TextAnchor::MiddleCenter);
  L::Label("ATT_Body", panel,
           "On the next screen your phone asks whether this app may track your activity. Allowing it lets us show ads "
           "that suit you and keeps the game free to play.",
           25, Look::Regular, landscape ? Vec2{640, 200} : Vec2{520, 260}, landscape ? Vec2{100, 60} : Vec2{0, 0},
           TextAnchor::UpperCenter);
  auto* next = L::WideButton("ContinueButton", panel, "ATT_Continue", "Continue", {400, 96},
                             landscape ? Vec2{100, -185} : Vec2{0, -280}, true);
  engine::Ref<ATTPrePrompt> self(screen);
  next->onClick.Add([self] {
    if (self) self->OnClickConitinue();
  });
  return screen;
}

Object* BuildATTHelper(Object* parent) {
  auto* root = L::Fill(TLConsentBehaviour::kATTHelperTemplate, parent);
  auto* helper = root->gameObject()->AddComponent<ATTHelper>();
  helper->prepromts = {BuildPrePrompt(root->gameObject(), false), BuildPrePrompt(root->gameObject(), true)};
  Localize(helper);
  return root->gameObject();
}

Object* BuildCheatView(Object* parent) {
  auto* root = L::Fill(TLConsentBehaviour::kCheatViewTemplate, parent);
  // The page attaches its handlers when enabled: only once its lists are filled.
  root->gameObject()->SetActive(false);
  auto* view = root->gameObject()->AddComponent<TLConsentCheatView>();
  const char* windows[] = {"ConsentKR", "ConsentEU", "ConsentWorld", "TargetingAds", "ATT"};
  for (int i = 0; i < 5; ++i)
    view->windowList.emplace_back(
        L::WideButton(std::string("Window") + std::to_string(i), root->gameObject(), "Name", windows[i], {260, 64},
                      {-150, 240 - 80.f * i}, true));
  const auto& languages = TLConsentCheatView::Languages();
  for (size_t i = 0; i < languages.size(); ++i)
    view->languageList.emplace_back(L::WideButton("Language" + std::to_string(i), root->gameObject(), "Name",
                                                  engine::SystemLanguageName(languages[i]), {260, 56},
                                                  {150, 280 - 66.f * static_cast<float>(i)}, true));
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

void RegisterOne(const std::string& name, engine::Templates::Builder builder) {
  if (!engine::Templates::Exists(name)) engine::Templates::Register(name, std::move(builder));
}

}  // namespace

void ConsentTemplates::Register() {
  RegisterOne(TLConsentBehaviour::kTemplateName, &BuildCanvas);
  RegisterOne("ConsentWorld", &BuildWorld);
  RegisterOne("ConsentTargetingAds", &BuildTargetingAds);
  for (const char* upright : {"Portrait", "PortraitUpsideDown", "AutoRotation"}) {
    RegisterOne(std::string("ConsentKR_") + upright, [](Object* p) { return BuildKorean(p, false); });
    RegisterOne(std::string("ConsentEU_") + upright, [](Object* p) { return BuildEU(p, false); });
  }
  RegisterOne("ConsentKR_Landscape", [](Object* p) { return BuildKorean(p, true); });
  RegisterOne("ConsentEU_Landscape", [](Object* p) { return BuildEU(p, true); });
  RegisterOne(TLConsentBehaviour::kATTHelperTemplate, &BuildATTHelper);
  RegisterOne(TLConsentBehaviour::kCheatViewTemplate, &BuildCheatView);
  // The developer pad takes its tabs' views from the pool, which looks them up by this name.
  RegisterOne(std::string("pool/") + TLConsentBehaviour::kCheatViewTemplate, [](Object* p) {
    Object* view = BuildCheatView(p);
    view->AddComponent<TLRecycler>();
    return view;
  });
}

int ConsentTemplates::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Register(); });
}

}  // namespace platform
