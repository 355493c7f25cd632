/*
 * Builds the deletion and session-expired popups in code and registers each builder under the
 * resource name its root asks for. RegisterStartup hooks Register to the phase before the scene
 * loads, and the builders run later, when a popup is instantiated. A popup builder makes the
 * frame, panel and controls, hides the frame, adds the popup component and then fills in its refs.
 * That order matters, since OnEnable wires whatever refs it finds. The two roots and the developer
 * pad's view are the exceptions: they are handed out active.
 */
#include "src/account/popups/AccountPopupTemplates.h"

#include <string>

#include "engine/app/LoadPhases.h"
#include "engine/core/Object.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "src/account/popups/AccountDeletionCheatView.h"
#include "src/account/popups/AccountDeletionConfirmPopup.h"
#include "src/account/popups/AccountDeletionConsentPopup.h"
#include "src/account/popups/AccountDeletionOkPopup.h"
#include "src/account/popups/AccountDeletionRootPopup.h"
#include "src/account/popups/SessionExpiredQuitPopup.h"
#include "src/account/popups/SessionExpiredRootPopup.h"
#include "src/foundation/pool/Recycler.h"
#include "src/platform/cheatpad/FormKit.h"
#include "src/platform/consent/ConsentLayout.h"

namespace account {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using L = platform::ConsentLayout;
using Look = platform::ConsentLayout::Look;

// Over the consent windows (1000), under the developer pad.
constexpr int kDeletionSortingOrder = 1100;
// Above the deletion popups' 1100, so an expired session shows over an open deletion flow.
constexpr int kSessionExpiredSortingOrder = 1200;

// A popup's canvas: scaled with the screen, in the portrait size until its root sets the shape.
Object* Canvas(const char* name, int sortingOrder, Object* parent) {
  Object* root = Object::Create(name, parent);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
  scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand;
  // The 584-wide panels below fit this width of 640. The landscape consent panel, 1040 wide, does
  // not, and depends on the root having set the landscape shape.
  scaler->referenceResolution = {640, 1136};
  return root;
}

// A child popup over the whole canvas, with the veil under its panel; hidden until shown.
Object* PopupFrame(const char* name, Object* parent) {
  // The frame is still active when it is returned; the builder hides it after adding the contents.
  Object* frame = L::Fill(name, parent)->gameObject();
  L::Dim(frame);
  return frame;
}

// The popup's component goes on last, on the hidden frame: it joins the cancel stack
// when it is shown, not when it is made.
template <class P>
P* Finish(Object* frame) {
  // On an active frame AddComponent would run OnEnable at once, before the builder has assigned
  // the refs. The null checks there would skip the missing buttons, and they would stay without
  // handlers.
  frame->SetActive(false);
  return frame->AddComponent<P>();
}

engine::ui::Button* CloseBox(Object* panel, Vec2 at) {
  auto* box = L::Sprite("CloseButton", panel, "consent_box", {64, 64}, at);
  auto* button = box->gameObject()->AddComponent<engine::ui::Button>();
  auto* mark = L::Label("CloseMark", box->gameObject(), "X", 30, Look::Bold, {64, 64}, {0, 2}, TextAnchor::MiddleCenter);
  // The mark lies over the box, so it must not catch the tap meant for the button beneath it.
  mark->raycastTarget = false;
  return button;
}

Object* BuildDeletionRoot(Object* parent) {
  Object* root = Canvas("AccountDeletionConsentRoot", kDeletionSortingOrder, parent);
  auto* canvas = root->GetComponent<engine::ui::Canvas>();
  // The root stays active, so its OnEnable runs inside this call and looks for the CanvasScaler;
  // Canvas() has to have added it before. The canvas ref is assigned afterwards, so OnEnable
  // cannot count on it.
  auto* popup = root->AddComponent<AccountDeletionRootPopup>();
  popup->canvas = canvas;
  return root;
}

Object* BuildConsent(Object* parent, bool landscape) {
  // Both layouts carry the same texts and controls and differ in sizes and places, so a new
  // control needs a value for each.
  Object* frame = PopupFrame(landscape ? "AccountDeletionConsent.landscape" : "AccountDeletionConsent.portrait", parent);
  // Places are offsets from the panel's centre. The portrait title is 420 wide and ends at 210,
  // just short of the close box, which starts at 244 - 32 = 212; a wider title would run under it.
  Object* panel = L::Panel(frame, landscape ? Vec2{1040, 600} : Vec2{584, 860})->gameObject();
  // Portrait: one column. Landscape: the explanation left, the notices and the button right.
  L::Label("AD_Consent_Title", panel, "Delete your account", 38, Look::Bold, landscape ? Vec2{440, 60} : Vec2{420, 60},
           landscape ? Vec2{-260, 220} : Vec2{0, 360}, TextAnchor::MiddleCenter);
  L::Label("AD_Consent_Body", panel,
           "Deleting your account removes your game progress, your items and your purchase history for good. "
           "It cannot be undone. Please read the notices below and tick both to go on.",
           24, Look::Regular, landscape ? Vec2{460, 330} : Vec2{520, 190}, landscape ? Vec2{-260, 20} : Vec2{0, 240},
           landscape ? TextAnchor::UpperLeft : TextAnchor::UpperCenter);
  // In portrait the 130-high rows at 50 and -95 span 115 to -15 and -30 to -160, which leaves a
  // gap of 15. In landscape, at 160 and 10, the gap is 20.
  const Vec2 rowSize = landscape ? Vec2{460, 130} : Vec2{520, 130};
  auto* data = L::ToggleRow("DataNoticeToggle", panel, "AD_Consent_DataNotice",
                            "I understand that all my game data will be deleted and cannot be restored.", 24, rowSize,
                            landscape ? Vec2{240, 160} : Vec2{0, 50});
  auto* subscribe = L::ToggleRow(
      "SubscribeNoticeToggle", panel, "AD_Consent_SubscribeNotice",
      "I understand that purchases are not refunded and that subscriptions must be cancelled in the store.", 24, rowSize,
      landscape ? Vec2{240, 10} : Vec2{0, -95});
  auto* agree = L::WideButton("AgreeButton", panel, "AD_Consent_Agree", "Agree", landscape ? Vec2{400, 90} : Vec2{440, 96},
                              landscape ? Vec2{240, -195} : Vec2{0, -310}, false);
  // The 64-wide box keeps 16 units to the panel's edges in both layouts: 520 - (472 + 32) in
  // landscape and 292 - (244 + 32) in portrait.
  auto* close = CloseBox(panel, landscape ? Vec2{472, 252} : Vec2{244, 382});
  auto* popup = Finish<AccountDeletionConsentPopup>(frame);
  // The popup is hidden at this point, so these refs are in place before its first OnEnable. One
  // left out is asserted or passed over by the popup, not built again.
  popup->dataNoticeToggle = data;
  popup->subscribeNoticeToggle = subscribe;
  popup->agreeBtn = agree;
  popup->agreeBtnImage = agree->GetComponent<engine::ui::Image>();
  // The order is a contract with SetAgreeLook, which takes index 0 for disabled and index 1 for
  // enabled.
  popup->btnSprites = {{L::kSprites, L::kButtonOff}, {L::kSprites, L::kButtonOn}};
  popup->closeBtn = close;
  return frame;
}

Object* BuildConfirm(Object* parent) {
  Object* frame = PopupFrame("AccountDeletionConfirm", parent);
  Object* panel = L::Panel(frame, {584, 600})->gameObject();
  L::Label("AD_Confirm_Title", panel, "Are you sure?", 40, Look::Bold, {500, 60}, {0, 240}, TextAnchor::MiddleCenter);
  L::Label("AD_Confirm_Body", panel, "To delete your account, type the word below exactly as it is shown.", 25,
           Look::Regular, {520, 90}, {0, 160}, TextAnchor::UpperCenter);
  // The word itself reads the same in every language: it has no row in the table.
  auto* word = L::Label("ConfirmAnswer", panel, "DELETE", 46, Look::Bold, {500, 64}, {0, 70}, TextAnchor::MiddleCenter);
  word->SetColor({0.78f, 0.2f, 0.25f, 1});
  auto* box = L::Sprite("InputField", panel, "consent_panel", {420, 88}, {0, -30});
  box->type = engine::ui::Image::Type::Sliced;
  auto* field = box->gameObject()->AddComponent<engine::ui::InputField>();
  // The limit must leave room for the answer word, or it could not be typed in full; DELETE takes
  // 6 of the 32.
  field->characterLimit = 32;
  auto* typed = L::Label("InputText", box->gameObject(), "", 36, Look::Bold, {380, 76}, {0, 0}, TextAnchor::MiddleCenter);
  // Text and hint cover the box, so both let taps through to the input field on it.
  typed->raycastTarget = false;
  auto* hint = L::Label("AD_Confirm_Placeholder", box->gameObject(), "Type the word here", 26, Look::Regular, {380, 76},
                        {0, 0}, TextAnchor::MiddleCenter);
  hint->SetColor({0.55f, 0.53f, 0.6f, 1});
  hint->raycastTarget = false;
  field->textComponent = typed;
  field->placeholder = hint;
  auto* agree = L::WideButton("AgreeButton", panel, "AD_Confirm_Agree", "Delete account", {440, 96}, {0, -170}, true);
  // The confirm popup has no pair of sprites as the consent popup does; it only switches the
  // button's interactable state, so the disabled colour is what shows the difference.
  agree->colors.disabledColor = {1, 1, 1, 0.4f};  // faded until the word is typed
  auto* close = CloseBox(panel, {244, 252});
  auto* popup = Finish<AccountDeletionConfirmPopup>(frame);
  popup->inputField = field;
  popup->agreeBtn = agree;
  // The popup compares against this label's own text, so changing the word here changes what must
  // be typed. It has to consist of the letters A to Z or a to z, since the field drops the rest:
  // an answer with a space or a digit could not be matched.
  popup->confirmAnswer = word;
  popup->closeBtn = close;
  return frame;
}

// A notice of a title, a text and one button.
template <class P>
Object* BuildNotice(const char* name, Object* parent, const char* key, const char* title, const char* body,
                    const char* button) {
  Object* frame = PopupFrame(name, parent);
  Object* panel = L::Panel(frame, {584, 440})->gameObject();
  // One key gives the names of all three texts: "AD_Fail" becomes AD_Fail_Title, AD_Fail_Body and
  // AD_Fail_Ok.
  const std::string prefix(key);
  L::Label(prefix + "_Title", panel, title, 38, Look::Bold, {500, 60}, {0, 160}, TextAnchor::MiddleCenter);
  L::Label(prefix + "_Body", panel, body, 25, Look::Regular, {520, 170}, {0, 40}, TextAnchor::UpperCenter);
  auto* ok = L::WideButton("OkButton", panel, prefix + "_Ok", button, {320, 92}, {0, -145}, true);
  // P can be any popup component with an okBtn; the failure and completion notices get theirs from
  // AccountDeletionOkPopup.
  auto* popup = Finish<P>(frame);
  popup->okBtn = ok;
  return frame;
}

Object* BuildFail(Object* parent) {
  return BuildNotice<AccountDeletionFailPopup>(
      "AccountDeletionFail", parent, "AD_Fail", "Deletion failed",
      "Your account could not be deleted. Please check your connection and try again later.", "OK");
}

Object* BuildComplete(Object* parent) {
  return BuildNotice<AccountDeletionCompletePopup>(
      "AccountDeletionComplete", parent, "AD_Complete", "Account deleted",
      "Your account has been deleted. The game closes when you tap OK; the next time you open it, you start as a new "
      "player.",
      "OK");
}

Object* BuildCheatView(Object* parent) {
  namespace fk = platform::formkit;
  // Named with the same constant the root uses for adding and removing the tab, so the names
  // cannot drift apart.
  auto* root = fk::Stretch(AccountDeletionRootPopup::kCheatView, parent, {0, 0}, {1, 1});
  // The tab attaches its handler when enabled: only once its list is set.
  root->gameObject()->SetActive(false);
  fk::Label(fk::Box("Caption", root->gameObject(), {460, 50}, {0, 200})->gameObject(), "Popup language",
            24);
  auto* dropdown = fk::MakeDropdown(fk::Box("LanguageDropdown", root->gameObject(), {320, 64}, {0, 130}), {}, 26);
  auto* view = root->gameObject()->AddComponent<AccountDeletionCheatView>();
  view->accountDeletionLanguageDropdown = dropdown;
  // Activated last, with the dropdown already assigned, so the view's first OnEnable finds it.
  // Unlike the popups, which wait for Show, the view is returned active.
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

Object* BuildSessionExpiredRoot(Object* parent) {
  Object* root = Canvas("SessionExpiredRoot", kSessionExpiredSortingOrder, parent);
  // As with the deletion root, the component goes on after the canvas and its scaler, and the
  // object stays active.
  auto* popup = root->AddComponent<SessionExpiredRootPopup>();
  popup->canvas = root->GetComponent<engine::ui::Canvas>();
  return root;
}

Object* BuildSessionExpiredQuit(Object* parent) {
  Object* frame = PopupFrame("SessionExpiredQuit", parent);
  Object* panel = L::Panel(frame, {584, 440})->gameObject();
  L::Label("SE_Title", panel, "Session expired", 38, Look::Bold, {500, 60}, {0, 160}, TextAnchor::MiddleCenter);
  L::Label("SE_Body", panel, "Your login session has expired. Please start the game again to log in.", 25, Look::Regular,
           {520, 170}, {0, 40}, TextAnchor::UpperCenter);
  auto* ok = L::WideButton("QuitButton", panel, "SE_Quit", "Quit game", {320, 92}, {0, -145}, true);
  // The same order as in Finish: hidden first, then the component, then the button ref, so the ref
  // is set before the popup is first enabled.
  frame->SetActive(false);
  auto* popup = frame->AddComponent<SessionExpiredQuitPopup>();
  popup->okBtn = ok;
  return frame;
}

void RegisterOne(const std::string& name, engine::Templates::Builder builder) {
  // A name that is already registered keeps its builder. Running Register twice therefore changes
  // nothing, and a builder registered earlier under the same name wins.
  if (!engine::Templates::Exists(name)) engine::Templates::Register(name, std::move(builder));
}

}  // namespace

void AccountPopupTemplates::Register() {
  using Root = AccountDeletionRootPopup;
  RegisterOne(Root::kResource, &BuildDeletionRoot);
  // The suffix completes the resource name that ShowConsentPopup puts together from the screen
  // shape, so "portrait" and "landscape" must stay spelled as that code asks for them.
  RegisterOne(std::string(Root::kConsentResource) + "portrait", [](Object* p) { return BuildConsent(p, false); });
  RegisterOne(std::string(Root::kConsentResource) + "landscape", [](Object* p) { return BuildConsent(p, true); });
  RegisterOne(Root::kConfirmResource, &BuildConfirm);
  RegisterOne(Root::kFailResource, &BuildFail);
  RegisterOne(Root::kCompleteResource, &BuildComplete);
  // The developer pad takes its tabs' views from the pool.
  RegisterOne(std::string("pool/") + Root::kCheatView, [](Object* p) {
    // Of the templates registered here, this is the one that gets a TLRecycler, because its view
    // comes from the pool.
    Object* view = BuildCheatView(p);
    view->AddComponent<TLRecycler>();
    return view;
  });
  RegisterOne(SessionExpiredRootPopup::kResource, &BuildSessionExpiredRoot);
  RegisterOne(SessionExpiredRootPopup::kQuitResource, &BuildSessionExpiredQuit);
}

int AccountPopupTemplates::RegisterStartup() {
  // The templates have to be there before a popup is asked for: without them Make returns null,
  // Instantiate asserts and the helper's task completes without showing anything. The returned int
  // is passed through from LoadPhases.
  return engine::LoadPhases::Register(engine::LoadPhase::BeforeSceneLoad, [] { Register(); });
}

}  // namespace account
