#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppSetup.h"
#include "engine/app/Application.h"
#include "engine/app/LoadPhases.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Unregisters what a test registered, so tests stay independent.
struct Registered {
  std::vector<int> phases;
  std::vector<std::string> scenes;
  ~Registered() {
    for (int id : phases) LoadPhases::Unregister(id);
    for (auto& s : scenes) SceneManager::Unregister(s);
  }
  void Phase(LoadPhase p, std::function<void()> fn) { phases.push_back(LoadPhases::Register(p, std::move(fn))); }
  void Scene(const std::string& name, std::function<void()> fn) {
    SceneManager::Register(name, std::move(fn));
    scenes.push_back(name);
  }
};

TEST(LoadPhasesTest, StartupRunsPhasesInOrderAroundTheFirstScene) {
  Registered reg;
  std::vector<std::string> order;
  // Registered out of order, before any App exists.
  reg.Phase(LoadPhase::AfterSceneLoad, [&] { order.push_back("after scene " + SceneManager::activeSceneName()); });
  reg.Phase(LoadPhase::BeforeSceneLoad, [&] { order.push_back("before scene"); });
  reg.Phase(LoadPhase::SubsystemRegistration, [&] { order.push_back("subsystems 1"); });
  reg.Phase(LoadPhase::AfterAssembliesLoaded, [&] { order.push_back("assemblies"); });
  reg.Phase(LoadPhase::SubsystemRegistration, [&] { order.push_back("subsystems 2"); });
  reg.Phase(LoadPhase::BeforeSplashScreen, [] { throw std::runtime_error("splash broke"); });
  reg.Phase(LoadPhase::BeforeSplashScreen, [&] { order.push_back("splash"); });
  reg.Scene("Boot", [&] { order.push_back("build Boot"); });

  test::TestApp t;
  LoadPhases::RunStartup(t.app(), "Boot");
  EXPECT_EQ(order, (std::vector<std::string>{"subsystems 1", "subsystems 2", "assemblies", "splash", "before scene",
                                             "build Boot", "after scene Boot"}));
  EXPECT_TRUE(t.log().Contains("splash broke"));
}

class Marker : public Component {};

TEST(SceneManagerTest, LoadReplacesSceneObjectsAtTheEndOfTheFrameAndKeepsPersistentOnes) {
  Registered reg;
  std::vector<std::string> loaded;
  reg.Scene("A", [] { Object::Create("a-root")->AddComponent<Marker>(); });
  reg.Scene("B", [] { Object::Create("b-root"); });
  test::TestApp t;
  SceneManager::AddSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
  Object* keep = Object::Create("keeper");
  Object::DontDestroyOnLoad(keep);
  Ref<Object> aRoot(Object::Find("a-root"));
  ASSERT_TRUE(aRoot);

  SceneManager::LoadScene("B");
  EXPECT_EQ(SceneManager::activeSceneName(), "A");  // not yet
  EXPECT_TRUE(aRoot);
  t.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  EXPECT_FALSE(aRoot);
  EXPECT_NE(Object::Find("b-root"), nullptr);
  EXPECT_EQ(Object::Find("keeper"), keep);
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));

  SceneManager::LoadScene("Nowhere");
  t.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "B");
  EXPECT_TRUE(t.log().Contains("scene 'Nowhere' could not be loaded"));
}

// A component that asks for a scene change from inside its own update: the change
// must not pull its object out from under it.
class SceneSwitcher : public Component {
 public:
  void Update() override {
    SceneManager::LoadScene("Next");
    name();  // still alive here
  }
};

TEST(SceneManagerTest, LoadAskedFromAnUpdateIsSafe) {
  Registered reg;
  reg.Scene("First", [] { Object::Create("switcher")->AddComponent<SceneSwitcher>(); });
  reg.Scene("Next", [] {});
  test::TestApp t;
  SceneManager::LoadSceneNow("First");
  t.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "Next");
  EXPECT_EQ(Object::Find("switcher"), nullptr);
}

TEST(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  Registered reg;
  int builds = 0;
  reg.Scene("Game", [&] { ++builds; });
  test::TestApp t;
  AsyncOperation op = SceneManager::LoadSceneAsync("Game");
  op.SetAllowSceneActivation(false);
  bool completed = false;
  op.OnCompleted([&](const AsyncOperation& o) { completed = o.isDone(); });
  EXPECT_FLOAT_EQ(op.progress(), 0.0f);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    t.Step();
    seen.push_back(op.progress());
  }
  EXPECT_FLOAT_EQ(seen[0], 0.3f);
  EXPECT_FLOAT_EQ(seen[1], 0.6f);
  for (size_t i = 2; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], 0.9f);
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(builds, 0);
  op.SetAllowSceneActivation(true);
  t.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_FLOAT_EQ(op.progress(), 1.0f);
  EXPECT_FALSE(op.failed());
  EXPECT_TRUE(completed);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Game");

  AsyncOperation bad = SceneManager::LoadSceneAsync("Missing");
  EXPECT_TRUE(bad.isDone());
  EXPECT_TRUE(bad.failed());
  EXPECT_TRUE(t.log().Contains("scene 'Missing' could not be loaded"));
}

TEST(SceneManagerTest, WithoutAnAppLoadsAreRefusedAndLogged) {
  Registered reg;
  reg.Scene("Any", [] {});
  test::LogCapture log;
  SceneManager::LoadScene("Any");
  EXPECT_TRUE(SceneManager::LoadSceneAsync("Any").failed());
  EXPECT_FALSE(SceneManager::LoadSceneNow("Any"));
  EXPECT_EQ(SceneManager::activeSceneName(), "");
  EXPECT_EQ(log.Count("no App is running"), 3);
}

class LifecycleRecorder : public Component {
 public:
  std::vector<std::string> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(ApplicationTest, FocusPauseAndQuitReachComponents) {
  test::TestApp t;
  auto* rec = Object::Create("rec")->AddComponent<LifecycleRecorder>();
  t.app().SetFocus(false);
  t.app().SetPaused(true);
  t.app().SetPaused(true);  // no change, no call
  t.app().SetPaused(false);
  t.app().SetFocus(true);
  // Listeners hear the quit request before any component hears the quit, and the quit after.
  t.app().AddLifecycleListener([&](const char* event, bool) {
    if (std::string(event) == "wantsToQuit" || std::string(event) == "quit") rec->seen.push_back(std::string("listener ") + event);
  });
  Application::Quit();
  Application::Quit();  // once only
  EXPECT_EQ(rec->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "listener wantsToQuit", "quit",
                                                 "listener quit"}));
  EXPECT_TRUE(t.app().quitRequested());
}

TEST(ApplicationTest, FactsComeFromTheConfigurationAndCanBeVaried) {
  test::TestAppOptions o;
  o.screenWidth = 1080;
  o.screenHeight = 1920;
  test::TestApp t(o);
  EXPECT_EQ(Application::identifier(), "com.ninefold.game");
  EXPECT_EQ(Application::productName(), "ninefold");
  EXPECT_FALSE(Application::version().empty());
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);

  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetSafeArea({0, 80, 1080, 1760});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 80, 1080, 1760}));
  t.app().SetScreenSize(1920, 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST(ScreenTest, AWindowSizeAskedIsKeptUntilTheNextAndANonsenseSizeIsRefused) {
  EXPECT_EQ(Screen::requestedWindow(), std::nullopt) << "no App, nothing asked";
  Screen::SetResolution(90, 160, false);  // no App: nowhere to keep it, and no crash
  test::TestApp t;
  EXPECT_EQ(Screen::requestedWindow(), std::nullopt);
  Screen::SetResolution(1280, 720, true);
  Screen::SetResolution(90, 160, false);
  EXPECT_EQ(Screen::requestedWindow(), (WindowResolution{90, 160, false}));
  Screen::SetResolution(0, 160, false);
  Screen::SetResolution(90, -1, true);
  EXPECT_EQ(Screen::requestedWindow(), (WindowResolution{90, 160, false})) << "the last sound size stays";
}

// The numbers are stored by the localization module, so a renumbering would switch a
// player's language.
TEST(ApplicationTest, LanguagesKeepTheirStoredNumbersAndNames) {
  const struct {
    SystemLanguage language;
    int number;
    const char* name;
  } cases[] = {
      {SystemLanguage::Afrikaans, 0, "Afrikaans"}, {SystemLanguage::English, 10, "English"},
      {SystemLanguage::Japanese, 22, "Japanese"},  {SystemLanguage::Korean, 23, "Korean"},
      {SystemLanguage::SerboCroatian, 31, "SerboCroatian"}, {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
      {SystemLanguage::Hindi, 42, "Hindi"},        {SystemLanguage::Unknown, 43, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.language), c.number) << c.name;
    EXPECT_STREQ(SystemLanguageName(c.language), c.name);
    EXPECT_EQ(SystemLanguageFromName(c.name), c.language);
  }
  EXPECT_EQ(SystemLanguageFromName("korean"), SystemLanguage::Unknown) << "names are compared exactly";
  EXPECT_EQ(SystemLanguageFromName(""), SystemLanguage::Unknown);
}

TEST(ApplicationTest, TheDesktopsLocaleNamesItsLanguage) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},     {"ja_JP", SystemLanguage::Japanese},
      {"en_GB.UTF-8@euro", SystemLanguage::English}, {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional}, {"nb_NO", SystemLanguage::Norwegian},
      {"C.UTF-8", SystemLanguage::English},        {"", SystemLanguage::English},
      {"tlh_XX", SystemLanguage::Unknown},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
}

TEST(ApplicationTest, OpenUrlIsRecordedAndLoggedWithoutItsQuery) {
  test::TestApp t;
  Application::OpenURL("https://play.example.com/store/apps?id=com.ninefold&token=s3cr3t");
  Application::OpenURL("");
  auto urls = Application::openedURLs();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0], "https://play.example.com/store/apps?id=com.ninefold&token=s3cr3t");
  EXPECT_TRUE(t.log().Contains("https://play.example.com/store/apps"));
  EXPECT_FALSE(t.log().Contains("s3cr3t"));
  EXPECT_TRUE(t.log().Contains("empty URL ignored"));
}

TEST(AppSetupTest, SettingsGoToTheDataFolderWhenThereIsOne) {
  fs::path data = fs::temp_directory_path() / ("nf-app-" + std::to_string(getpid())) / "data";
  fs::remove_all(data.parent_path());
  {
    test::TestAppOptions o;
    o.dataPath = data.string();
    test::TestApp t(o);
    SetUpApp(t.app());
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(t.app().Service<PrefsService>().store()), nullptr);
    EXPECT_EQ(Application::persistentDataPath(), data.string());
    Prefs::SetString("name", "kept");
    ASSERT_TRUE(Prefs::Save());
  }
  EXPECT_TRUE(fs::exists(data / "settings.sqlite"));
  {
    test::TestAppOptions o;
    o.dataPath = data.string();
    test::TestApp t(o);
    SetUpApp(t.app());
    EXPECT_EQ(Prefs::GetString("name"), "kept");
  }
  {
    test::TestApp t;  // no data folder: memory
    SetUpApp(t.app());
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(t.app().Service<PrefsService>().store()), nullptr);
  }
  fs::remove_all(data.parent_path());
}

}  // namespace
}  // namespace engine
