#include "src/account/sync/MirrowenHelper.h"

#include "engine/app/LoadPhases.h"
#include "engine/prefs/Prefs.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/sync/Backend.h"
#include "src/account/sync/DuplicateLoginResolver.h"
#include "src/account/sync/MirrowenConfig.h"
#include "src/account/sync/MirrowenHelperState.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Guid.h"
#include "src/foundation/settings/PlayerPrefsUtil.h"
#include "src/scene/ScreenLock.h"

namespace account::sync {
namespace detail {
namespace {
std::unique_ptr<MirrowenState>& Slot() {
  static std::unique_ptr<MirrowenState> state = std::make_unique<MirrowenState>();
  return state;
}
}  // namespace
MirrowenState& S() { return *Slot(); }
}  // namespace detail

namespace {

using detail::S;
using engine::Task;
using SvcPlatform::Diagnostics::Debugger;
using SyncOutcome = std::pair<SyncResult, ResolveDataConflictResult>;

// The one-second readiness poll on the scaled game clock, tested kReadyWaitTests times.
Task<bool> WaitReady(std::function<bool()> ready, std::string start, std::string done, std::string waiting,
                     std::string timeout) {
  Debugger::Log(start);
  for (int count = 0;;) {
    if (ready()) {
      Debugger::Log(done);
      co_return true;
    }
    Debugger::Log(waiting);
    Task<void> second = engine::Delay(1.0, engine::DelayKind::Scaled);
    co_await second;
    if (++count >= MirrowenHelper::kReadyWaitTests) {
      Debugger::Log(timeout);
      co_return false;
    }
  }
}


}  // namespace

foundation::AtomicEvent<>& MirrowenHelper::OnSuccessDataSync() { return S().onSuccessDataSync; }
foundation::AtomicEvent<UploadFailReason>& MirrowenHelper::OnFailUploadData() { return S().onFailUploadData; }
foundation::AtomicEvent<SyncResult, ResolveDataConflictResult>& MirrowenHelper::OnCompleteDataSync() {
  return S().onCompleteDataSync;
}

std::vector<int> MirrowenHelper::RegisterStartup() {
  using engine::LoadPhase;
  using engine::LoadPhases;
  return {LoadPhases::Register(LoadPhase::AfterAssembliesLoaded, [] { MirrowenConfig::AfterAssembliesLoaded(); }),
          LoadPhases::Register(LoadPhase::AfterAssembliesLoaded, [] {
            Init();
            VantorHelper::SetDuplicateLoginResolver(std::make_shared<DuplicateLoginResolver>());
          })};
}

void MirrowenHelper::Init() {
  if (DeviceId() == NONE) {
    engine::Prefs::SetString(DEVICE_ID_KEY, foundation::Guid::NewGuid().ToString() + "_DEVICEID");
    engine::Prefs::Save();
  }
  auto& event = VantorHelper::OnCompleteResolveDuplicateLogin();
  event.Unsubscribe(S().vantorSubscription);
  S().vantorSubscription = event.Subscribe(
      [](bool isSuccess, ResolveDuplicateLoginResult r) { OnCompleteResolveDuplicateLoginFromVantor(isSuccess, r); });
}

void MirrowenHelper::SetDataConflictResolver(std::shared_ptr<IDataConflictResolver> resolver) {
  Debugger::Assert(resolver != nullptr, "MirrowenHelper.SetDataConflictResolver resolver is null");
  S().dataConflictResolver = std::move(resolver);
}

std::string MirrowenHelper::DeviceId() { return engine::Prefs::GetString(DEVICE_ID_KEY, NONE); }
std::string MirrowenHelper::LastUpdatedAt() { return engine::Prefs::GetString(LAST_UPDATED_AT_KEY, NONE); }

void MirrowenHelper::SetLastUpdatedAt(const std::string& value) {
  Debugger::Log("--------- Mirrowen :: set LastUpdatedAt : " + value);
  engine::Prefs::SetString(LAST_UPDATED_AT_KEY, value);
  engine::Prefs::Save();
}

bool MirrowenHelper::UseAlwaysSync() { return SvcPlatform::Core::PlayerPrefsUtil::GetBool(USE_ALWAYS_SYNC_KEY, false); }
void MirrowenHelper::SetUseAlwaysSync(bool value) {
  SvcPlatform::Core::PlayerPrefsUtil::SetBool(USE_ALWAYS_SYNC_KEY, value);
  engine::Prefs::Save();
}

bool MirrowenHelper::IsSyncInitialized() { return S().isSyncInitialized; }

bool MirrowenHelper::IsAllowedDataSync() {
  if (UseAlwaysSync()) return true;
  if (MirrowenConfig::HasConfig() && MirrowenConfig::UseAnonymousSync()) return true;
  return VantorHelper::IsSocialLoggedIn();
}

bool MirrowenHelper::IsReadyToSync() { return VantorHelper::IsReady() && IsDataObjectReady(); }

Task<bool> MirrowenHelper::WaitUntilReadyToSync() {
  return WaitReady([] { return IsReadyToSync(); }, "Mirrowen :: WaitUntilReadyToSync",
                   "Mirrowen :: WaitUntilReadyToSync : wait complete", "Mirrowen :: WaitUntilReadyToSync : wait ..",
                   "--------------------- Mirrowen :: WaitUnitlReadyToSync : timeout !!");
}

Task<bool> MirrowenHelper::WaitUntilReadyToResolveConflict() {
  auto resolver = S().dataConflictResolver;
  if (!resolver) {
    Debugger::Assert(false, "MirrowenHelper.WaitUntilReadyToResolveConflict dataConflictResolver is null");
    return engine::FromResult(false);
  }
  return WaitReady([resolver] { return resolver->IsReadyToResolve(); }, "Mirrowen :: WaitUntilReadyToResolveConflict",
                   "Mirrowen :: WaitUntilReadyToResolveConflict : wait complete",
                   "Mirrowen :: WaitUntilReadyToResolveConflict : wait ..",
                   "--------------------- Mirrowen :: WaitUnitlReadyToResolve : timeout !!");
}

Task<std::optional<LoadDataIfNotEqualResult>> MirrowenHelper::LoadDataIfNotEqual(std::string sessionKey,
                                                                                 std::string lastUpdatedAt) {
  Debugger::Assert(!sessionKey.empty(), "MirrowenHelper.LoadDataIfNotEqual sessionKey is null or empty");
  Debugger::Assert(!lastUpdatedAt.empty(), "MirrowenHelper.LoadDataIfNotEqual lastUpdatedAt is null or empty");
  LoadDataIfNotEqualParam param{DeviceId(), lastUpdatedAt, GetAllDataKeyCounts()};
  Debugger::Log("------ Mirrowen :: LoadDataIfNotEqualParam : deviceId : " + param.deviceId + " / lastUpdatedAt : " +
                param.lastUpdatedAt + " / keyCounts : " + std::to_string(param.keyCounts));
  return Backend::LoadDataIfNotEqual(sessionKey, param);
}

Task<std::optional<UpdateDeviceIdResult>> MirrowenHelper::UpdateDeviceId() {
  return Backend::UpdateDeviceId(VantorHelper::SessionKey(), UpdateDeviceIdParam{DeviceId()});
}

Task<bool> MirrowenHelper::ReplaceDataIfNotEqual(bool ignoreReadyToSync, std::optional<std::string> chosenOverUpdatedAt) {
  Debugger::Log("MirrowenHelper :: ReplaceDataIfNotEqual");
  if (!ignoreReadyToSync) {
    Task<bool> ready = WaitUntilReadyToSync();
    if (!co_await ready) {
      Debugger::Log("MirrowenHelper :: ReplaceDataIfNotEqual Fail. IsReady is false");
      co_return false;
    }
  }
  ReplaceDataIfNotEqualParam param{DeviceId(), LastUpdatedAt(), SerializeAllClientData(), std::move(chosenOverUpdatedAt)};
  Task<std::optional<ReplaceDataIfNotEqualResult>> replace =
      Backend::ReplaceDataIfNotEqual(VantorHelper::SessionKey(), param);
  const auto reply = co_await replace;
  if (!reply) {
    Debugger::Assert(false, "MirrowenHelper.ReplaceDataIfNotEqual replaceDataResult is null");
    co_return false;
  }
  Debugger::Log("MirrowenHelper :: ReplaceDataIfNotEqual : replace response : " + reply->result + " / " + reply->reason);
  if (reply->result == "success") {
    SetLastUpdatedAt(reply->lastUpdatedAt);
    ClearPending();  // every object of the device is on the server now
    co_return true;
  }
  if (reply->result == "No Need for Data Sync") {
    Debugger::Log("MirrowenHelper :: " + reply->result + " , " + reply->reason);
    ClearPending();
    co_return true;
  }
  co_return false;
}

Task<SyncOutcome> MirrowenHelper::Sync() {
  // Two syncs on one stamp would each write what the other just replaced.
  Task<void> turn = Acquire();
  co_await turn;
  SyncOutcome outcome{SyncResult::Fail, ResolveDataConflictResult::None};
  try {
    Task<SyncOutcome> run = SyncLocked();
    outcome = co_await run;
  } catch (...) {
    Release();
    throw;
  }
  Release();
  co_return outcome;
}

Task<SyncOutcome> MirrowenHelper::SyncLocked() {
  const SyncOutcome fail{SyncResult::Fail, ResolveDataConflictResult::None};
  Debugger::Log("MirrowenHelper :: Sync");
  Task<bool> ready = WaitUntilReadyToSync();
  if (!co_await ready) {
    Debugger::Log("MirrowenHelper :: Sync Fail. IsReady is false");
    co_return fail;
  }
  Task<std::optional<LoadDataIfNotEqualResult>> load = LoadDataIfNotEqual(VantorHelper::SessionKey(), LastUpdatedAt());
  const auto reply = co_await load;
  if (!reply) co_return fail;
  Debugger::Log("MirrowenHelper :: LoadDataIfNotEqual. result : " + reply->result + " / reason : " + reply->reason);
  Debugger::Log("local saved LastUpdatedAt : " + LastUpdatedAt());

  if (reply->result == "success" && reply->isEqual) co_return SyncOutcome{SyncResult::Success, ResolveDataConflictResult::None};
  if (reply->result == "success") {
    Task<std::optional<UpdateDeviceIdResult>> update = UpdateDeviceId();
    const auto updated = co_await update;
    if (!updated) {
      Debugger::Assert(false, "Mirrowen :: UpdateDeviceId fail !! response is null");
      co_return fail;
    }
    if (updated->result != "success") {
      Debugger::Log("Mirrowen :: UpdateDeviceId fail !! : result : " + updated->result + " / reason : " + updated->reason);
      co_return fail;
    }
    const std::optional<DataObjectMap> serverDatas = DeserializeWithDataObjects(reply->serverData);
    const std::optional<DataObjectMap> clientDatas = GetAllClientDataObjects();
    if (!serverDatas) {
      Debugger::Assert(false, "Mirrowen :: Sync :: serverDatas is null !!");
      co_return fail;
    }
    if (!clientDatas) {
      Debugger::Assert(false, "Mirrowen :: Sync :: clientDatas is null !!");
      co_return fail;
    }
    auto resolver = S().dataConflictResolver;
    if (!resolver) {
      Debugger::Assert(false, "Mirrowen :: Sync :: dataconflictResolver is null !!");
      co_return fail;
    }
    Task<bool> resolverReady = WaitUntilReadyToResolveConflict();
    if (!co_await resolverReady) co_return fail;
    Task<ResolveDataConflictResult> execute = resolver->Execute(LastUpdatedAt(), *clientDatas, reply->lastUpdatedAt, *serverDatas);
    const ResolveDataConflictResult choice = co_await execute;
    if (choice == ResolveDataConflictResult::SelectClient) {
      // The device's stamp is older than the server copy's: the write names the copy the
      // player chose over, or the service refuses it as stale.
      Task<bool> replace = ReplaceDataIfNotEqual(false, reply->lastUpdatedAt);
      const bool replaced = co_await replace;
      co_return SyncOutcome{replaced ? SyncResult::Success : SyncResult::Fail, choice};
    }
    if (choice == ResolveDataConflictResult::SelectServer) {
      // The objects and their stamp in one step: a stamp never runs ahead of its data.
      SaveToClient(serverDatas);
      SetLastUpdatedAt(reply->lastUpdatedAt);
      co_return SyncOutcome{SyncResult::Success, choice};
    }
    co_return SyncOutcome{SyncResult::Fail, choice};
  }
  if (reply->result == "firstSync") {
    Task<bool> replace = ReplaceDataIfNotEqual(false);
    const bool replaced = co_await replace;
    co_return SyncOutcome{replaced ? SyncResult::Success : SyncResult::Fail, ResolveDataConflictResult::None};
  }
  if (reply->result == "failure") co_return fail;
  Debugger::Assert(false, "not supported sync result : " + reply->result);
  co_return fail;
}

Task<SyncResult> MirrowenHelper::SyncWithInitLoginResult(LoginResult result, LoginBridge::TYPE type) {
  return SyncWithLoginResult(result, type, false);
}
Task<SyncResult> MirrowenHelper::SyncWithSocialLoginResult(LoginResult result, LoginBridge::TYPE type) {
  return SyncWithLoginResult(result, type, true);
}

Task<SyncResult> MirrowenHelper::SyncWithLoginResult(LoginResult result, LoginBridge::TYPE type, bool social) {
  using SvcModule::Core::ScreenLock;
  if (!IsAllowedDataSync()) {
    Debugger::Log("MirrowenHelper :: if you want sync, you'll need a social login");
    OnCompleteDataSync().Raise(SyncResult::NotAllowed, ResolveDataConflictResult::None);
    co_return SyncResult::NotAllowed;
  }
  SyncOutcome outcome{SyncResult::Fail, ResolveDataConflictResult::None};
  if (result == LoginResult::SuccessWithResolveDuplicateLogin) {
    Debugger::Log("MirrowenHelper :: Login callback result is SuccessWithResolveDuplicateLogin. already synced when "
                  "resolve duplicate login");
    const ResolveDuplicateLoginResult taken = std::exchange(S().tempResolveDuplicateLoginResult,
                                                            ResolveDuplicateLoginResult::Error);
    // A resolution whose follow-up failed settled nothing: the data were not synced.
    switch (taken) {
      case ResolveDuplicateLoginResult::SelectClient:
        outcome = {SyncResult::Success, ResolveDataConflictResult::SelectClient};
        break;
      case ResolveDuplicateLoginResult::SelectServer:
        outcome = {SyncResult::Success, ResolveDataConflictResult::SelectServer};
        break;
      case ResolveDuplicateLoginResult::Error:
        outcome = {SyncResult::Fail, ResolveDataConflictResult::Error};
        break;
    }
  } else if (result != LoginResult::Success) {
    Debugger::Log(std::string("MirrowenHelper :: Login callback result is .. ") + LoginResultName(result));
  } else {
    const bool locked = !ScreenLock::IsLock();
    if (locked) ScreenLock::Lock(true);
    try {
      Task<SyncOutcome> sync = Sync();
      outcome = co_await sync;
    } catch (...) {
      if (locked) ScreenLock::Unlock();
      throw;
    }
    Debugger::Log("Mirrowen :: Sync end ?");
    if (locked) ScreenLock::Unlock();
    Debugger::Log(std::string(social ? "Mirrowen :: SyncWithSocialLoginResult : "
                                     : "Mirrowen :: SyncWithInitLoginResult : invoke callback with ") +
                  SyncResultName(outcome.first) + ", " + LoginBridge::TypeName(type));
  }
  Debugger::Log(social ? "Mirrowen :: SyncWithSocialLoginResult end ?" : "Mirrowen :: SyncWithInitLoginResult end ?");
  S().isSyncInitialized = true;
  if (outcome.first == SyncResult::Success) {
    SetUseAlwaysSync(true);
    // What the device changed while no upload could go out.
    if (!PendingUploads().empty()) UploadClientDatasInternal({}, "MirrowenHelper :: UploadClientDatasInternal").Forget();
    OnSuccessDataSync().Raise();
  }
  OnCompleteDataSync().Raise(outcome.first, outcome.second);
  co_return outcome.first;
}

Task<ResolveDuplicateLoginResult> MirrowenHelper::ResolveDuplicateLogin(std::string clientUserId,
                                                                        std::string clientSessionKey,
                                                                        std::string serverUserId,
                                                                        std::string serverSessionKey) {
  Debugger::Assert(!clientUserId.empty(), "MirrowenHelper.ResolveDuplicateLogin clientUserId is null or empty");
  Debugger::Assert(!clientSessionKey.empty(), "MirrowenHelper.ResolveDuplicateLogin clientSessionKey is null or empty");
  Debugger::Assert(!serverUserId.empty(), "MirrowenHelper.ResolveDuplicateLogin serverUserId is null or empty");
  Debugger::Assert(!serverSessionKey.empty(), "MirrowenHelper.ResolveDuplicateLogin serverSessionKey is null or empty");
  Task<std::optional<LoadDataIfNotEqualResult>> load = LoadDataIfNotEqual(serverSessionKey, LastUpdatedAt());
  const auto reply = co_await load;
  if (!reply) {
    Debugger::Log("Mirrowen :: ResolveDuplicateLogin : fail LoadDataIfNotEqual. response is null");
    co_return ResolveDuplicateLoginResult::Error;
  }
  if (reply->result == "firstSync") co_return ResolveDuplicateLoginResult::SelectClient;
  if (reply->result != "success") {
    Debugger::Log("Mirrowen :: ResolveDuplicateLogin : fail LoadDataIfNotEqual : result " + reply->result + " / reason " +
                  reply->reason);
    co_return ResolveDuplicateLoginResult::Error;
  }
  const std::optional<DataObjectMap> clientDatas = GetAllClientDataObjects();
  const std::optional<DataObjectMap> serverDatas = DeserializeWithDataObjects(reply->serverData);
  if (!serverDatas) {
    Debugger::Assert(false, "MirrowenHelper.ResolveDuplicateLoginResult serverDatas is null");
    co_return ResolveDuplicateLoginResult::Error;
  }
  Task<bool> ready = WaitUntilReadyToResolveConflict();
  if (!co_await ready) {
    Debugger::Assert(false, "MirrowenHelper.ResolveDuplicateLoginResult IsReadyToResolve is null");
    co_return ResolveDuplicateLoginResult::Error;
  }
  auto resolver = S().dataConflictResolver;
  Task<ResolveDataConflictResult> execute =
      resolver->Execute(LastUpdatedAt(), clientDatas.value_or(DataObjectMap{}), reply->lastUpdatedAt, *serverDatas);
  const ResolveDataConflictResult choice = co_await execute;
  if (choice == ResolveDataConflictResult::SelectClient) co_return ResolveDuplicateLoginResult::SelectClient;
  if (choice == ResolveDataConflictResult::SelectServer) {
    // The stamp waits with the objects: both reach the device only when the follow-up
    // has recorded this device with the server account.
    S().tempServerDataObjects = serverDatas;
    S().tempServerLastUpdatedAt = reply->lastUpdatedAt;
    co_return ResolveDuplicateLoginResult::SelectServer;
  }
  co_return ResolveDuplicateLoginResult::Error;
}

bool MirrowenHelper::IsReadyToResolveDuplicateLogin() {
  if (!S().dataConflictResolver) {
    Debugger::Assert(false, "MirrowenHelper.IsReadyToResolveDuplicateLogin dataConflictResolver is null");
    return false;
  }
  return S().dataConflictResolver->IsReadyToResolve();
}

void MirrowenHelper::SaveTempServerDataToClient() {
  auto objects = std::exchange(S().tempServerDataObjects, std::nullopt);
  auto stamp = std::exchange(S().tempServerLastUpdatedAt, std::nullopt);
  SaveToClient(objects);
  if (objects && stamp) SetLastUpdatedAt(*stamp);
}

void MirrowenHelper::OnCompleteResolveDuplicateLoginFromVantor(bool isSuccess, ResolveDuplicateLoginResult resolveResult) {
  if (!isSuccess) S().tempResolveDuplicateLoginResult = ResolveDuplicateLoginResult::Error;
  else
    S().tempResolveDuplicateLoginResult = resolveResult == ResolveDuplicateLoginResult::SelectServer
                                              ? ResolveDuplicateLoginResult::SelectServer
                                              : ResolveDuplicateLoginResult::SelectClient;
}

void MirrowenHelper::ResetForTesting() {
  VantorHelper::OnCompleteResolveDuplicateLogin().Unsubscribe(S().vantorSubscription);
  detail::Slot() = std::make_unique<detail::MirrowenState>();
  Backend::ResetForTesting();
  MirrowenConfig::ResetForTesting();
}

}  // namespace account::sync
