#pragma once
// The cloud data-sync client. It keeps the device's sync id and the stamp of the last
// server copy it saw, runs the login-time sync (ask whether the server copy changed; a
// first copy is the device's; a changed one goes to the game's conflict resolver and the
// chosen copy is written over the other), settles the save data during a duplicate login,
// keeps the game's data converters, and sends the objects the game changed during play.
//
//   MirrowenHelper::AddDataConverter(std::make_shared<GameDataConverter>());
//   MirrowenHelper::SetDataConflictResolver(resolver);
//   engine::Task<SyncResult> sync = MirrowenHelper::SyncWithInitLoginResult(result, type);
//   MirrowenHelper::UploadClientDatas({{"gamedata", -1}, {"walletdata", -1}});
//
// The stamp is written only in the step that writes what it stamps, so a stamp on the
// device always belongs to the data on the device. Syncs and uploads go out one at a
// time in call order. The keys of uploads that got no answer, or were held back before
// the first sync, stay pending in the stored settings (a crash mid-write keeps them) and
// go with the next upload or after the next login-time sync. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "src/account/UploadClientDataParam.h"
#include "src/account/login/IDuplicateLoginResolver.h"
#include "src/account/login/LoginBridge.h"
#include "src/account/login/LoginState.h"
#include "src/account/sync/DataConverterBase.h"
#include "src/account/sync/IDataConflictResolver.h"
#include "src/account/sync/SyncRecords.h"
#include "src/foundation/core/AtomicEvent.h"

namespace account::sync {

class MirrowenHelper {
 public:
  static constexpr const char* DEVICE_ID_KEY = "MWN_DEVICE_ID";
  static constexpr const char* LAST_UPDATED_AT_KEY = "MIRROWEN_LAST_UPDATED_AT";
  static constexpr const char* USE_ALWAYS_SYNC_KEY = "MIRROWEN_USE_ALWAYS_SYNC";
  static constexpr const char* PENDING_UPLOADS_KEY = "MIRROWEN_PENDING_UPLOADS";
  static constexpr const char* NONE = "NONE";
  // How many one-second tests the readiness waits make.
  static constexpr int kReadyWaitTests = 15;

  // ---- events (main thread) ----
  static foundation::AtomicEvent<>& OnSuccessDataSync();
  static foundation::AtomicEvent<UploadFailReason>& OnFailUploadData();
  static foundation::AtomicEvent<SyncResult, ResolveDataConflictResult>& OnCompleteDataSync();

  // ---- start-up ----
  // The settings hook and Init in the after-assemblies-loaded phase, where the sync's
  // duplicate-login resolver is registered with the login client too.
  static std::vector<int> RegisterStartup();
  // Makes the device id on the first start; follows the login client's resolutions.
  static void Init();
  static void SetDataConflictResolver(std::shared_ptr<IDataConflictResolver> resolver);

  // ---- state ----
  static std::string DeviceId();
  static std::string LastUpdatedAt();
  static bool UseAlwaysSync();
  static void SetUseAlwaysSync(bool value);
  static bool IsSyncInitialized();
  static bool IsAllowedDataSync();
  static bool IsReadyToSync();
  // The keys whose objects still have to reach the server, oldest first.
  static std::vector<UploadClientDataParam> PendingUploads();

  // ---- login-time sync ----
  static engine::Task<SyncResult> SyncWithInitLoginResult(LoginResult result, LoginBridge::TYPE type);
  static engine::Task<SyncResult> SyncWithSocialLoginResult(LoginResult result, LoginBridge::TYPE type);
  static engine::Task<std::pair<SyncResult, ResolveDataConflictResult>> Sync();
  // `chosenOverUpdatedAt`: the stamp of the server copy the player chose this device's
  // data over, when that is why the copy is replaced.
  static engine::Task<bool> ReplaceDataIfNotEqual(bool ignoreReadyToSync,
                                                  std::optional<std::string> chosenOverUpdatedAt = std::nullopt);
  static engine::Task<std::optional<UpdateDeviceIdResult>> UpdateDeviceId();

  // ---- duplicate login ----
  static engine::Task<ResolveDuplicateLoginResult> ResolveDuplicateLogin(std::string clientUserId,
                                                                         std::string clientSessionKey,
                                                                         std::string serverUserId,
                                                                         std::string serverSessionKey);
  static bool IsReadyToResolveDuplicateLogin();
  // Writes the server objects kept by a SelectServer choice, with their stamp.
  static void SaveTempServerDataToClient();

  // ---- converters ----
  static void AddDataConverter(DataConverterPtr dataConverter);

  // ---- uploads: fire and forget ----
  static void UploadClientDatas(const std::vector<UploadClientDataParam>& params);
  static void UploadClientData(const std::string& dataConverterKey, int32_t index);
  static void UploadClientData(const UploadClientDataParam& param);
  // Every upload call of the current App, oldest first (tests and tools).
  static std::vector<std::vector<UploadClientDataParam>> RequestedUploads();

  // A fresh process: no converters, resolver, subscribers or temporary state.
  static void ResetForTesting();

 private:
  static engine::Task<bool> WaitUntilReadyToSync();
  static engine::Task<bool> WaitUntilReadyToResolveConflict();
  static engine::Task<std::optional<LoadDataIfNotEqualResult>> LoadDataIfNotEqual(std::string sessionKey,
                                                                                  std::string lastUpdatedAt);
  static engine::Task<SyncResult> SyncWithLoginResult(LoginResult result, LoginBridge::TYPE type, bool social);
  static engine::Task<std::pair<SyncResult, ResolveDataConflictResult>> SyncLocked();
  static void OnCompleteResolveDuplicateLoginFromVantor(bool isSuccess, ResolveDuplicateLoginResult resolveResult);
  static void SetLastUpdatedAt(const std::string& value);
  static engine::Task<void> UploadClientDatasInternal(std::vector<UploadClientDataParam> params, std::string line);

  // ---- converters (MirrowenHelperData.cpp) ----
  static bool IsDataObjectReady();
  static std::optional<DataObjectMap> GetAllClientDataObjects();
  static TextMap SerializeAllClientData();
  static int32_t GetAllDataKeyCounts();
  static std::optional<DataObjectMap> DeserializeWithDataObjects(const std::optional<TextMap>& jsonDatas);
  static DataObjectPtr ConvertJsonDataToDataObject(const std::string& dataKey, const std::string& jsonStr);
  static void ClearDataBeforeSaveToClient(const DataObjectMap& serverDataObjects);
  static void SaveToClient(const std::optional<DataObjectMap>& dataObjects);
  static DataConverterPtr FindConverter(const std::string& key);

  // ---- pending uploads and the one-at-a-time order (MirrowenHelperUpload.cpp) ----
  static void AddPending(const std::vector<UploadClientDataParam>& params);
  static void RemovePending(const std::vector<UploadClientDataParam>& params);
  static void ClearPending();
  static engine::Task<void> Acquire();
  static void Release();
};

}  // namespace account::sync
