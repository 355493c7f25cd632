#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/HeadlessRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/foundation/pool/Pool.h"
#include "src/foundation/pool/TLPool.h"
#include "src/platform/Profile.h"
#include "src/platform/cheatpad/CheatManager.h"
#include "src/platform/cheatpad/CheatPadElement.h"
#include "src/platform/cheatpad/CheatPadManager.h"
#include "src/platform/cheatpad/CheatPadObject.h"
#include "src/platform/cheatpad/CheatPadTabView.h"
#include "src/platform/cheatpad/CheatPadViewCreator.h"
#include "src/platform/cheatpad/CheatView.h"
#include "src/platform/cheatpad/FormKit.h"
#include "src/platform/cheatpad/GestureDetector.h"

namespace platform {
namespace {

using engine::test::TestApp;

constexpr int32_t kDeveloper = Profile::DEFAULT_USER_LV | Profile::ENABLE_CHEAT;

class CheatPadTest : public ::testing::Test {
 protected:
  TestApp t;
  void SetUp() override {
    SvcModule::TLPool::Pool::ResetForTesting();
    CheatPadManager::ResetForTesting();
    CheatManager::DestroyInstanceForTesting();
    CheatPadManager::CreateCheatPadManager();
  }
  void TearDown() override {
    CheatPadManager::ResetForTesting();
    CheatManager::DestroyInstanceForTesting();
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    SvcModule::TLPool::Pool::ResetForTesting();
  }
  static CheatPadManager& M() { return CheatPadManager::Instance(); }
  CheatPadObject* Developer() {
    Profile::SetUserLv(kDeveloper);
    t.Step();
    return M().cheatPadObject.get();
  }
  static std::vector<std::string> Tabs(const CheatPadObject* w) {
    std::vector<std::string> titles;
    for (const CheatViewInfo& i : w->cheatViewInfos) {
      std::string title = i.tab->titleText->text();
      if (i.tab->toggle->isOn()) title += "*";
      titles.push_back(title);
    }
    return titles;
  }
};

TEST_F(CheatPadTest, TheDeveloperBitMakesOneWindowAndWithoutItTheCallsOnlyWarn) {
  Profile::SetUserLv(Profile::DEFAULT_USER_LV);
  EXPECT_FALSE(M().HasCheatPad());
  t.log().Clear();
  M().CloseCheatPad();
  EXPECT_EQ(t.log().Count("CheatPadObject is null"), 1);

  int created = 0;
  M().RegisterOnCreateCheatPadObject([&](CheatPadObject*) { ++created; });
  Profile::SetUserLv(kDeveloper);
  Profile::SetUserLv(kDeveloper);
  ASSERT_TRUE(M().cheatPadObject);
  EXPECT_EQ(t.log().Count("CreateCheatPadManager"), 1);
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(M().IsActive());  // made closed
  M().RegisterOnCreateCheatPadObject([&](CheatPadObject*) { ++created; });
  EXPECT_EQ(created, 2);  // told at once once it exists
}

struct HoldCase {
  const char* name;
  int fingers;
  bool secondary;
  double seconds;
  double timeScale;
  bool opens;
};

TEST_F(CheatPadTest, AHoldOfHalfASecondOfRealTimeOpensThePadOnce) {
  const HoldCase cases[] = {
      {"three fingers 0.4 s", 3, false, 0.4, 1, false},
      {"three fingers 0.6 s", 3, false, 0.6, 1, true},
      {"two fingers never", 2, false, 2.0, 1, false},
      {"secondary button 0.6 s", 0, true, 0.6, 1, true},
      {"slowed game, 0.4 s real", 3, false, 0.4, 0.1, false},
      {"slowed game, 0.6 s real", 3, false, 0.6, 0.1, true},
  };
  CheatPadObject* w = Developer();
  ASSERT_TRUE(w);
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(c.timeScale);
    int accepted = 0;
    const std::vector<BaseGestureDetector*> detectors = w->gameObject()->GetComponentsInChildren<BaseGestureDetector>();
    std::vector<int> ids;
    for (BaseGestureDetector* d : detectors) ids.push_back(d->onGestureAccepted.Add([&] { ++accepted; }));
    if (c.secondary) engine::test::MouseButtonDown(t, 1, {10, 10});
    else engine::test::SetTouchCount(t, c.fingers);
    t.RunFor(c.seconds);
    EXPECT_EQ(M().IsActive(), c.opens);
    if (c.opens) {
      M().CloseCheatPad();
      t.RunFor(1.0);  // still held: no second opening
      EXPECT_FALSE(M().IsActive());
    }
    EXPECT_EQ(accepted, c.opens ? 1 : 0);
    if (c.secondary) engine::test::MouseButtonUp(t, 1, {10, 10});
    else engine::test::SetTouchCount(t, 0);
    t.Step();
    for (size_t i = 0; i < detectors.size(); ++i) detectors[i]->onGestureAccepted.Remove(ids[i]);
  }
  engine::Time::SetTimeScale(1);
}

TEST_F(CheatPadTest, OpeningNeedsTheDeveloperFlag) {
  CheatPadObject* w = Developer();
  ASSERT_TRUE(w);
  Profile::SetUserLv(Profile::DEFAULT_USER_LV);
  M().OpenCheatPad();
  EXPECT_FALSE(M().IsActive());
  EXPECT_TRUE(w->cheatViewInfos.empty());
}

TEST_F(CheatPadTest, TheFirstOpeningAddsTheDefaultTabsAndRemovingAKeyRemovesOnlyItsTabs) {
  CheatPadObject* w = Developer();
  ASSERT_TRUE(w);
  M().OpenCheatPad();
  t.Step();
  EXPECT_TRUE(M().IsActive());
  EXPECT_EQ(Tabs(w), (std::vector<std::string>{"Cheat*", "Solver", "PlayRecord"}));
  EXPECT_TRUE(w->cheatViewInfos[0].view->activeInHierarchy());
  EXPECT_FALSE(w->cheatViewInfos[1].view->activeSelf());
  M().CloseCheatPad();
  M().OpenCheatPad();
  EXPECT_EQ(w->cheatViewInfos.size(), 3u);

  auto deletion = std::make_shared<NamedCheatPadViewCreator>("AccountDeletion", "CheatView");
  M().AddCheatPadView(deletion, "AccountDeletionCheatView", false);
  M().AddCheatPadView(std::make_shared<NamedCheatPadViewCreator>("TLConsent", "CheatView"), "TLConsent", false);
  EXPECT_EQ(Tabs(w), (std::vector<std::string>{"Cheat*", "Solver", "PlayRecord", "AccountDeletion", "TLConsent"}));
  M().RemoveCheatPadView("AccountDeletionCheatView");
  EXPECT_EQ(Tabs(w), (std::vector<std::string>{"Cheat*", "Solver", "PlayRecord", "TLConsent"}));

  // A tab click shows its view and hides the one before.
  t.Step();
  CheatPadTabView* solver = w->cheatViewInfos[1].tab.get();
  solver->toggle->SetIsOn(true);
  EXPECT_TRUE(w->cheatViewInfos[1].view->activeSelf());
  EXPECT_FALSE(w->cheatViewInfos[0].view->activeSelf());
}

class Cheats : public ICheatCaller {
 public:
  int runs = 0;
  std::vector<CheatMethod> CheatMethods() override { return {{{"Add coins"}, [this] { ++runs; }}}; }
};

TEST_F(CheatPadTest, RegisteredCheatsShowAsButtonsWhileTheCheatTabShows) {
  Cheats cheats;
  CheatManager::Instance().AddCheatButtons(&cheats);
  CheatManager::Instance().AddCheatButtons(&cheats);
  EXPECT_EQ(t.log().Count("attribute: Add coins"), 1);
  CheatPadObject* w = Developer();
  M().OpenCheatPad();
  t.Step();
  auto* view = w->cheatViewInfos[0].view->GetComponent<CheatView>();
  ASSERT_EQ(view->buttons.size(), 1u);
  CheatPadButton* button = view->buttons[0].get();
  EXPECT_EQ(button->buttonName->text(), "Add coins");
  button->button->onClick.Invoke();
  EXPECT_EQ(cheats.runs, 1);
  w->cheatViewInfos[1].tab->toggle->SetIsOn(true);  // the cheat view hides: its buttons go back
  EXPECT_TRUE(view->buttons.empty());
  CheatManager::Instance().RemoveCheatButtons(&cheats);
  EXPECT_TRUE(CheatManager::Instance().GetCheatInfos().empty());
}

TEST_F(CheatPadTest, TheSliderRoundsToOneDecimalHalvesToEvenAndLabelsItsValue) {
  struct Case {
    float moved;
    bool isInteger;
    float value;
    const char* shown;
  } cases[] = {{1.25f, false, 1.2f, "x1.2"}, {1.35f, false, 1.4f, "x1.4"}, {3, true, 3, "x3"}, {1.5f, false, 1.5f, "x1.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    auto* field = TLPool::GetItem<CheatPadSliderField>("CheatPadSliderField");
    ASSERT_TRUE(field);
    field->slider->minValue = 0;
    field->slider->maxValue = 5;
    field->isInteger = c.isInteger;
    t.Step();
    field->SetValue(c.moved);
    EXPECT_FLOAT_EQ(field->Value(), c.value);
    EXPECT_EQ(field->sliderText->text(), c.shown);
    TLPool::Abandon(field->gameObject());
  }
}

TEST_F(CheatPadTest, ElementsLoadAndSaveUnderTheirKeyAndAnEmptyKeyKeepsNothing) {
  engine::Prefs::SetString("cheat.name", "stored");
  engine::Prefs::SetInt("cheat.on", 7);
  engine::Prefs::SetFloat("cheat.speed", 2.5f);
  auto* keyed = TLPool::GetItem<CheatPadInputField>("CheatPadInputField");
  keyed->key = "cheat.name";
  auto* unkeyed = TLPool::GetItem<CheatPadInputField>("CheatPadInputField");
  auto* toggle = TLPool::GetItem<CheatPadToggle>("CheatPadToggle");
  toggle->key = "cheat.on";
  auto* slider = TLPool::GetItem<CheatPadSliderField>("CheatPadSliderField");
  slider->slider->maxValue = 4;
  slider->key = "cheat.speed";
  auto* label = TLPool::GetItem<CheatPadLabel>("CheatPadLabel");
  t.Step();
  EXPECT_EQ(keyed->Text(), "stored");
  EXPECT_EQ(unkeyed->Text(), "");
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  EXPECT_EQ(slider->sliderText->text(), "x2.5");
  label->SetInteractable(true);
  EXPECT_FALSE(label->Interactable());

  keyed->SetText("typed");
  unkeyed->SetText("lost");
  toggle->SetIsOn(false);
  keyed->Save();
  unkeyed->Save();
  toggle->Save();
  EXPECT_EQ(engine::Prefs::GetString("cheat.name"), "typed");
  EXPECT_FALSE(engine::Prefs::HasKey(""));
  EXPECT_EQ(engine::Prefs::GetInt("cheat.on"), 0);
  toggle->SetInteractable(false);
  EXPECT_FALSE(toggle->toggle->interactable());
}

TEST_F(CheatPadTest, TheTextFieldTakesWhatIsTypedAfterAClick) {
  auto* field = TLPool::GetItem<CheatPadInputField>("CheatPadInputField");
  CheatPadObject* w = Developer();
  M().OpenCheatPad();
  field->gameObject()->SetParent(w->viewParent->gameObject(), false);
  t.RunFrames(2);
  engine::ui::RectTransform* r = engine::ui::RectTransform::Of(field->gameObject());
  engine::Vec3 c[4];
  r->GetWorldCorners(c);
  const engine::Vec3 mid = (c[0] + c[2]) * 0.5f;
  engine::Camera* cam = w->canvas->GetComponent<engine::ui::Canvas>()->renderCamera();
  engine::test::TapScreen(t, engine::test::WorldToScreen(mid, cam));
  ASSERT_TRUE(field->inputField->isFocused());
  engine::test::TypeText(t, "lv\xC3\xA9\b10\n");
  EXPECT_EQ(field->Text(), "lv10");
  EXPECT_FALSE(field->inputField->isFocused());
}

// A picture of the open pad, kept beside the build as cheat-pad.png.
TEST_F(CheatPadTest, TheOpenPadIsDrawnOverTheScreen) {
  engine::HeadlessRenderer renderer(t.app());
  ASSERT_TRUE(renderer.ok());
  auto* eye = engine::Object::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform().SetPosition({0, 0, -10});
  eye->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
  Cheats cheats;
  CheatManager::Instance().AddCheatButtons(&cheats);
  CheatPadObject* w = Developer();
  M().OpenCheatPad();
  auto* field = TLPool::GetItem<CheatPadSliderField>("CheatPadSliderField", w->cheatViewInfos[0].view.get());
  formkit::Adopt(field->gameObject());
  field->slider->maxValue = 3;
  field->SetValue(1.5f);
  t.RunFrames(3);
  const std::string path = std::string(NINEFOLD_BINARY_DIR) + "/cheat-pad.png";
  ASSERT_TRUE(t.app().Screenshot(path));
  CheatManager::Instance().RemoveCheatButtons(&cheats);
}

}  // namespace
}  // namespace platform
