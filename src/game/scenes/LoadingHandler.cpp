#include "src/game/scenes/LoadingHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/LoadPhases.h"
#include "engine/app/SceneManager.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "src/account/gift/BellhavenHelper.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/popups/SessionExpiredHelper.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/foundation/core/Debugger.h"
#include "src/game/scenes/ScreenBuilder.h"
#include "src/game/scenes/SpecialEvent.h"
#include "src/platform/PlatformContext.h"
#include "src/platform/consent/TLConsentHelper.h"
#include "src/scene/IndicatorWithMessage.h"
#include "src/scene/LocaleManager.h"

namespace game {

using account::LoginResult;
using account::VantorHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr engine::Vec2 kBarSize{LoadingHandler::kBarWidth, 0.7f};
constexpr float kBarY = -5.2f;

struct Subscriptions {
  int completeInit = 0;
  int sessionExpired = 0;
};
Subscriptions& Subs() {
  static Subscriptions s;
  return s;
}

std::string ErrorText() { return engine::DescribeException(std::current_exception()); }

}  // namespace

int LoadingHandler::RegisterStartup() {
  return engine::LoadPhases::Register(engine::LoadPhase::AfterAssembliesLoaded, [] { SetVantorCallback(); });
}

void LoadingHandler::SetVantorCallback() {
  Debugger::Log("------ VantorHelper :: add Event to VantorHelper.OnCompleteInit");
  // A second start in one process (tests, a restarted app object) attaches once, not twice.
  Subscriptions& s = Subs();
  VantorHelper::OnCompleteInit().Unsubscribe(s.completeInit);
  VantorHelper::OnSessionExpired().Unsubscribe(s.sessionExpired);
  s.completeInit = VantorHelper::OnCompleteInit().Subscribe(&LoadingHandler::OnCompleteInitVantor);
  s.sessionExpired = VantorHelper::OnSessionExpired().Subscribe(&LoadingHandler::OnSessionExpired);
}

void LoadingHandler::OnCompleteInitVantor(LoginResult result, account::LoginBridge::TYPE type) {
  CoCompleteInitVantor(result, type).Forget();
}

void LoadingHandler::OnSessionExpired() { CoSessionExpired().Forget(); }

engine::Task<void> LoadingHandler::CoCompleteInitVantor(LoginResult result, account::LoginBridge::TYPE type) {
  try {
    // The log-in may end while the loading scene still runs; the sync needs the context.
    co_await engine::WaitUntil([] { return platform::PlatformContext::Instance() != nullptr; });
    Debugger::Log("-------- VantorHelper :: OnCompleteInit");
    Debugger::Log("--------------- Vantor userId : " + VantorHelper::UserId().value_or(""));
    if (result != LoginResult::Success && result != LoginResult::SuccessWithResolveDuplicateLogin) co_return;
    // A failed sync still leads to the inbox: the gifts do not depend on it.
    engine::Task<account::sync::SyncResult> sync = account::sync::MirrowenHelper::SyncWithInitLoginResult(result, type);
    co_await sync;
    engine::Task<account::gift::DefaultReceiveItemsResult> gifts = account::gift::BellhavenHelper::ShowDefaultReceiveItemsPopup();
    const account::gift::DefaultReceiveItemsResult received = co_await gifts;
    Debugger::Log(std::string("--------------- Bellhaven result : ") + account::gift::DefaultReceiveItemsResultName(received));
  } catch (...) {
    Debugger::LogError("LoadingHandler.OnCompleteInitVantor : " + ErrorText());
  }
}

engine::Task<void> LoadingHandler::CoSessionExpired() {
  try {
    engine::Task<void> notice = account::SessionExpiredHelper::Show();
    co_await notice;
  } catch (...) {
    Debugger::LogError("LoadingHandler.OnSessionExpired : " + ErrorText());
  }
}

void LoadingHandler::Register() { engine::SceneManager::Register(kSceneName, [] { Build(); }); }

void LoadingHandler::Build() {
  engine::Object* root = engine::Object::Create("Loading");
  auto* handler = root->AddComponent<LoadingHandler>();

  engine::Object* camObject = engine::Object::Create("Camera", root);
  camObject->transform().SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = ScreenBuilder::kBackground;
  handler->camera = cam;

  engine::Object* bg = engine::Object::Create("Background", root);
  bg->transform().SetPosition({0, 0, 5});
  auto* bgSprite = bg->AddComponent<engine::SpriteRenderer>();
  bgSprite->SetSprite("ui", "bg_main");
  bgSprite->size = {10, 16};
  handler->background = bgSprite;

  const auto look = ScreenBuilder::LabelLook();
  engine::TextMesh* title = ScreenBuilder::Label("Title", {0, 3.4f, -1}, 1.6f, look, root);
  title->text = scene::LocaleManager::GetString("main_title");

  engine::Object* back = engine::Object::Create("ProgressBack", root);
  back->transform().SetPosition({0, kBarY, -1});
  auto* backSprite = back->AddComponent<engine::SpriteRenderer>();
  backSprite->SetSprite("ui", "gauge_back");
  backSprite->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  backSprite->size = {kBarSize.x + 0.2f, kBarSize.y + 0.2f};
  // The back's rounded ends fill its whole height: its picture has no middle row to stretch.
  backSprite->pixelsPerUnit = 48 / backSprite->size.y;

  engine::Object* fill = engine::Object::Create("Progress", root);
  fill->transform().SetPosition({0, kBarY, -1.1f});
  auto* fillSprite = fill->AddComponent<engine::SpriteRenderer>();
  fillSprite->SetSprite("ui", "gauge_fill");
  fillSprite->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
  fillSprite->size = kBarSize;
  fillSprite->clipRect = {0, 0, 0, 1};
  handler->progress = fillSprite;

  engine::TextMesh* percent = ScreenBuilder::Label("ProgressText", {0, kBarY - 1.1f, -1}, 0.7f, look, root);
  percent->text = "";
  handler->progressText = percent;
}

void LoadingHandler::Start() { StartGameAsync(this).Forget(); }

engine::Task<void> LoadingHandler::StartGameAsync(engine::Ref<LoadingHandler> self) {
  // Each step stores its own answer; none of them stops the chain.
  try {
    engine::Task<void> terms = platform::TLConsentHelper::BeginAsync();
    co_await terms;
  } catch (...) {
    Debugger::LogError("LoadingHandler : the terms step failed: " + ErrorText());
  }
  try {
    engine::Task<void> form = platform::TLConsentHelper::BeginCmpAsync();
    co_await form;
  } catch (...) {
    Debugger::LogError("LoadingHandler : the consent form step failed: " + ErrorText());
  }
  try {
    engine::Task<void> tracking = platform::TLConsentHelper::BeginATTAsync();
    co_await tracking;
  } catch (...) {
    Debugger::LogError("LoadingHandler : the tracking step failed: " + ErrorText());
  }
  if (LoadingHandler* handler = self.get()) handler->DoneATT();
}

void LoadingHandler::DoneATT() {
  analytics::AnalyticsHelper::LogEvent("LoadCompleteTime", {static_cast<float>(engine::Time::realtimeSinceStartup()), "IN"});
  scene::IndicatorWithMessage::Show(false, kLoadingMessage);
  asyncOp = engine::SceneManager::LoadSceneAsync(kGameScene);
  scene::LocaleManager::SetLanguage();
  if (engine::SpriteRenderer* bg = background.get())
    bg->SetSprite(SpecialEvent::IsActiveValentineBackground() ? "bg_valentine" : "bg_main");
  doneProcess = true;
}

void LoadingHandler::Update() {
  if (!doneProcess || !asyncOp) return;
  const float p = std::min(asyncOp->progress(), 1.0f) * 100.0f;
  if (engine::TextMesh* text = progressText.get()) text->text = std::to_string(static_cast<int>(p)) + "%";
  SetProgress(p);
}

void LoadingHandler::SetProgress(float value) {
  progressValue_ = std::clamp(value, 0.0f, 100.0f);
  if (engine::SpriteRenderer* bar = progress.get()) bar->clipRect.width = progressValue_ / 100.0f;
}

}  // namespace game
