#include "src/game/scenes/Director.h"

#include <any>
#include <exception>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "sdk/social/SocialSdk.h"
#include "src/account/MirrowenHelper.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/sound/TLSoundHelper.h"
#include "src/game/popups/CoffertonCustomLogger.h"
#include "src/game/scenes/DataMigration.h"
#include "src/game/scenes/DirectorFontsBinding.h"
#include "src/game/scenes/LumoraAlarm.h"
#include "src/game/scenes/Root.h"
#include "src/platform/FlagText.h"
#include "src/platform/Platform.h"
#include "src/platform/PlatformContext.h"
#include "src/scene/IndicatorWithMessage.h"
#include "src/scene/LocaleManager.h"
#include "src/scene/Scene.h"
#include "src/store/AdManager.h"
#include "src/store/Cofferton.h"
#include "src/store/CoffertonInstance.h"
#include "src/store/PurchaseLedger.h"
#include "src/store/Reachability.h"
#include "src/store/Wallet.h"

namespace game {

using SvcModule::TLSound::TLSoundHelper;
using SvcPlatform::Diagnostics::Debugger;

namespace {

struct DirectorEvents final : engine::AppService {
  explicit DirectorEvents(engine::App&) {}
  foundation::AtomicEvent<> onChangelocale;
};

std::string ErrorText() { return engine::DescribeException(std::current_exception()); }

// A caller's callback that throws is its own fault; the purchase road still ends whole.
template <class... Args>
void Answer(const std::function<void(Args...)>& callback, Args... args) {
  if (!callback) return;
  try {
    callback(args...);
  } catch (...) {
    Debugger::LogError("Director : the caller's callback failed: " + ErrorText());
  }
}

Data::OptionsRecord* Options() {
  auto data = Root::Data();
  return data && data->options ? &data->options->record() : nullptr;
}

engine::Task<void> CoRestore(std::function<void()> callback) {
  if (!store::Reachable()) co_return;
  scene::Scene::Lock(Director::kLockMessage);
  store::RestoreOutput out;
  try {
    out = co_await store::Cofferton::Restore();
  } catch (...) {
    Debugger::LogError("Director.Restore : " + ErrorText());
    out = {};
  }
  scene::Scene::Unlock();
  Debugger::Log(std::string("CommonFunc.Restore::ok: ") + platform::Flag(out.ok) + ", reason: " + store::ReasonName(out.reason));
  Answer(callback);
}

}  // namespace

foundation::AtomicEvent<>& Director::onChangelocale() { return engine::App::Current().Service<DirectorEvents>().onChangelocale; }

void Director::Awake() {
  // Even a duplicate, which goes at once, hands the action events the coin's id.
  analytics::ActionEventManager::SetCoinInventoryId(store::kCoinId);
  SingletonBehaviour<Director>::Awake();
}

void Director::Init() {
  serving_ = true;
  // The engine's input is a single pointer, so there is no multi-touch to switch off.
  Root::SetPostfix("MASTER");

  // A fresh install never gets clear coins; an install from before the rule keeps them.
  if (!engine::Prefs::HasKey(platform::PlatformContext::kInstalled)) {
    engine::Prefs::SetString(kClearRewardKey, "false");
    engine::Prefs::Save();
  } else if (!engine::Prefs::HasKey(kClearRewardKey)) {
    engine::Prefs::SetString(kClearRewardKey, "true");
    engine::Prefs::Save();
  }
  isClearReward = engine::Prefs::GetString(kClearRewardKey, "true") == "true";

  static_cast<scene::DirectorFonts&>(*this) = DirectorFontsBinding::Load();
  scene::DirectorFonts::Bind([]() -> const scene::DirectorFonts* { return CurrentInstance(); });

  // Every paid order writes its purchase-record line, whoever paid it: a purchase here,
  // the start's payment of what a kill left unpaid, or a late delivery.
  paidToken_ = store::PurchaseLedger::onPaid().Subscribe(
      [](const std::string& shopItemId, const std::string&) { CoffertonCustomLogger::SendIapLog("shop", shopItemId); });

  platform::Platform::InitAsync([](float) {}).Forget();

  auto& social = sdk::social::SocialSdk::Shared();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    social.Init([] {
      auto& sdk = sdk::social::SocialSdk::Shared();
      if (sdk.IsInitialized()) sdk.ActivateApp();
      else Debugger::Warning("Director : the social SDK did not initialise; no app activation");
    });
  }

  DataMigration::Migration();
  scene::LocaleManager::SetLanguage();
}

void Director::Start() {
  if (!serving_) return;
  engine::Application::SetTargetFrameRate(60);
  scene::Scene::SetEnableAndroidEscapeEvent(true);
  scene::IndicatorWithMessage::Hide();
  analytics::AnalyticsHelper::LogEvent("LoadCompleteTime",
                                       {static_cast<float>(engine::Time::realtimeSinceStartup()), "OUT"});
  itemToken_ = store::Wallet::itemChangedCallback().Subscribe(
      [this](const store::InventoryItem& item, int32_t change) { OnChangedItem(item, change); });
  BGMSetting();
  SFXSetting();
  scene::Scene::Lock(kLockMessage);
  doCheckAdmanager = true;

  auto data = Root::Data();
  if (data && data->gamedata) {
    Data::GameDataRecord& counters = data->gamedata->record();
    if (counters.isPlaying) {
      if (counters.isLastLevelPlay) counters.crownLevel = 0;
      counters.isPlaying = false;
      data->gamedata->SaveContext();
    }
  }
}

void Director::Update() {
  if (!serving_ || !doCheckAdmanager) return;
  every1sec -= static_cast<float>(engine::Time::deltaTime());
  if (every1sec > 0) return;
  every1sec = 1;
  SeeAdManager();
}

void Director::SeeAdManager() {
  if (!store::AdManager::Instance()) return;
  if (jewelBannerAnchor) jewelBannerAnchor->Init();
  CheckAdManager();
  doCheckAdmanager = false;
  scene::Scene::Unlock();
  scene::Scene::ChangeTo(kFirstScene);
}

void Director::OnDestroy() {
  if (!serving_ || !engine::App::TryCurrent()) return;
  store::Wallet::itemChangedCallback().Unsubscribe(itemToken_);
  store::PurchaseLedger::onPaid().Unsubscribe(paidToken_);
  if (scene::DirectorFonts::Current() == this) scene::DirectorFonts::Unbind();
}

void Director::OnApplicationPause(bool paused) {
  if (serving_ && paused) LumoraAlarm::RegisterAlarm();
}

void Director::OnApplicationQuit() {
  if (serving_) LumoraAlarm::RegisterAlarm();
  SingletonBehaviour<Director>::OnApplicationQuit();
}

void Director::BGMSetting() {
  const Data::OptionsRecord* options = Options();
  if (!options || options->bgm) {
    TLSoundHelper::StopAll();
    TLSoundHelper::PlayBGM(bgmName, 0, true, true);
  } else {
    TLSoundHelper::StopBGM(0, true, 0.5f);
  }
}

void Director::SFXSetting() {
  const Data::OptionsRecord* options = Options();
  TLSoundHelper::SetEnableSFX(!options || options->sfx);
}

void Director::BGMStop() { TLSoundHelper::StopBGM(0, true, 0.5f); }

void Director::BannerCreate() {
  if (store::AdManager* ads = store::AdManager::Instance()) ads->Run(store::AdManager::kModeAll);
}

void Director::BannerDestroy() {
  if (store::AdManager* ads = store::AdManager::Instance()) ads->Stop();
}

bool Director::PaidOrAdFree() {
  if (store::Cofferton::IsRich()) return true;
  if (!store::Wallet::IsValid()) return false;
  const store::InventoryItem* adfree = store::Wallet::Get(kAdFreeId);
  return adfree && (adfree->count > 0 || adfree->IsInfinite());
}

void Director::CheckAdManager() {
  if (PaidOrAdFree()) return;
  BannerCreate();
  store::AdManager* ads = store::AdManager::Instance();
  if (!ads) return;
  const platform::PlatformContext* context = platform::PlatformContext::Instance();
  if (context && context->isFirstRun) {
    ads->SkipInterstitial(kFirstRunGrace);
    engine::Prefs::SetInt(kSecondSessionKey, 1);
  } else if (engine::Prefs::HasKey(kSecondSessionKey)) {
    engine::Prefs::DeleteKey(kSecondSessionKey);
    ads->SkipInterstitial(kSecondRunGrace);
  } else {
    ads->SkipInterstitial(kLaterRunGrace);
  }
}

void Director::OnChangedItem(const store::InventoryItem& item, int32_t change) {
  if (PaidOrAdFree()) {
    BannerDestroy();
    if (jewelBannerAnchor) jewelBannerAnchor->Init();
  }
  if (item.id == kLevelControlId && change > 0) GetLevel(change);
}

void Director::GetLevel(int n) {
  auto data = Root::Data();
  if (!data || !data->levelData) return;
  const auto& levels = *data->levelData;
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    if (!level) continue;
    const auto index = static_cast<long long>(i);
    if (index < n - 1) {
      Data::LevelDataRecord& r = level->record();
      r.locked = false;
      r.starCount = 3;
      r.isClear = true;
      r.isShowTutorial = true;
      level->SaveContext();
    } else if (index == n - 1) {
      level->record().locked = false;
      level->SaveContext();
    }
  }
}

engine::Task<void> Director::Purchase(std::string shopItemId, std::function<void(bool)> callback) {
  if (!store::Reachable()) {
    Answer(callback, false);
    co_return;
  }
  store::CoffertonInstance* catalogue = store::CoffertonInstance::Instance();
  const store::ShopItem* item = catalogue && !shopItemId.empty() ? catalogue->GetShopItemByID(shopItemId) : nullptr;
  if (!item) {
    Debugger::LogError("Director.Purchase : the catalogue has no shop item '" + shopItemId + "'");
    Answer(callback, false);
    co_return;
  }
  const std::string productId = item->GetProductID().empty() ? item->id : item->GetProductID();

  scene::Scene::Lock(kLockMessage);
  store::PurchaseOutput out;
  try {
    out = co_await store::Cofferton::Purchase(productId);
    Debugger::Log(std::string("CommonFunc.Purchase::ok: ") + platform::Flag(out.ok) + ", reason: " + store::ReasonName(out.reason));
  } catch (...) {
    Debugger::LogError("Director.Purchase : " + ErrorText());
    out = {};
  }
  scene::Scene::Unlock();

  // The ledger pays the rewards, saves the wallet once and then confirms with the store;
  // its paid event writes the purchase-record line. The answer is the store's: an order
  // the ledger cannot pay now stays with the store and is paid at a later start.
  bool ok = out.ok;
  try {
    if (out.ok) store::PurchaseLedger::Pay(out.orderKey);
  } catch (...) {
    Debugger::LogError("Director.Purchase : paying " + out.orderKey + " failed: " + ErrorText());
    ok = false;
  }
  try {
    account::MirrowenHelper::UploadClientDatas({{"gamedata", -1}, {"walletdata", -1}});
  } catch (...) {
    Debugger::LogError("Director.Purchase : the upload request failed: " + ErrorText());
  }
  Answer(callback, ok);
}

void Director::Restore(std::function<void()> callback) { CoRestore(std::move(callback)).Forget(); }

void Director::OnChangelocale() {
  auto& event = onChangelocale();
  if (event.HasSubscribers()) event.Raise();
}

}  // namespace game
