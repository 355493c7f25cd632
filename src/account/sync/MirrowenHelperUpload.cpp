// Uploads during play, the keys still owed to the server, and the one-at-a-time order
// that syncs and uploads share.
#include <algorithm>

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/account/login/VantorHelper.h"
#include "src/account/sync/Backend.h"
#include "src/account/sync/MirrowenHelper.h"
#include "src/account/sync/MirrowenHelperState.h"
#include "src/foundation/core/Debugger.h"
#include "src/foundation/settings/PlayerPrefsUtil.h"

namespace account::sync {
namespace {

using detail::S;
using engine::Task;
using SvcPlatform::Core::PlayerPrefsUtil;
using SvcPlatform::Diagnostics::Debugger;

struct UploadRecord final : engine::AppService {
  explicit UploadRecord(engine::App&) {}
  std::vector<std::vector<UploadClientDataParam>> requests;
};

const char* BoolText(bool value) { return value ? "True" : "False"; }

void Append(std::vector<UploadClientDataParam>& to, const std::vector<UploadClientDataParam>& from) {
  for (const auto& p : from)
    if (std::find(to.begin(), to.end(), p) == to.end()) to.push_back(p);
}

void StorePending(const std::vector<UploadClientDataParam>& pending) {
  if (pending.empty()) engine::Prefs::DeleteKey(MirrowenHelper::PENDING_UPLOADS_KEY);
  else PlayerPrefsUtil::SetObject(MirrowenHelper::PENDING_UPLOADS_KEY, pending);
  engine::Prefs::Save();
}

// A key still carried by an upload that has not been answered yet stays owed.
bool InFlight(const UploadClientDataParam& p) {
  for (const auto& keys : S().inFlight)
    if (std::find(keys.begin(), keys.end(), p) != keys.end()) return true;
  return false;
}

void EndFlight(const std::vector<UploadClientDataParam>& keys) {
  auto& flights = S().inFlight;
  auto it = std::find(flights.begin(), flights.end(), keys);
  if (it != flights.end()) flights.erase(it);
}

}  // namespace

std::vector<UploadClientDataParam> MirrowenHelper::PendingUploads() {
  return PlayerPrefsUtil::GetObject<std::vector<UploadClientDataParam>>(PENDING_UPLOADS_KEY)
      .value_or(std::vector<UploadClientDataParam>{});
}

void MirrowenHelper::AddPending(const std::vector<UploadClientDataParam>& params) {
  std::vector<UploadClientDataParam> pending = PendingUploads();
  const size_t before = pending.size();
  Append(pending, params);
  if (pending.size() != before) StorePending(pending);
}

void MirrowenHelper::RemovePending(const std::vector<UploadClientDataParam>& params) {
  std::vector<UploadClientDataParam> pending = PendingUploads();
  const size_t before = pending.size();
  std::erase_if(pending, [&](const UploadClientDataParam& p) {
    return std::find(params.begin(), params.end(), p) != params.end() && !InFlight(p);
  });
  if (pending.size() != before) StorePending(pending);
}

void MirrowenHelper::ClearPending() {
  std::vector<UploadClientDataParam> pending = PendingUploads();
  std::erase_if(pending, [](const UploadClientDataParam& p) { return !InFlight(p); });
  if (pending.size() != PendingUploads().size()) StorePending(pending);
}

Task<void> MirrowenHelper::Acquire() {
  if (!S().busy) {
    S().busy = true;
    co_return;
  }
  S().waiters.emplace_back();
  Task<void> turn = S().waiters.back().task();
  co_await turn;
}

void MirrowenHelper::Release() {
  if (S().waiters.empty()) {
    S().busy = false;
    return;
  }
  // The turn passes straight to the next caller; the lock stays held.
  engine::CompletionSource<void> next = std::move(S().waiters.front());
  S().waiters.pop_front();
  next.TrySetResult();
}

void MirrowenHelper::UploadClientDatas(const std::vector<UploadClientDataParam>& params) {
  if (auto* app = engine::App::TryCurrent()) app->Service<UploadRecord>().requests.push_back(params);
  UploadClientDatasInternal(params, "UploadClientDatasInternal").Forget();
}

void MirrowenHelper::UploadClientData(const std::string& dataConverterKey, int32_t index) {
  Debugger::Assert(!dataConverterKey.empty(), "MirrowenHelper.UploadClientData dataConverterKey is null or empty");
  const std::vector<UploadClientDataParam> params{{dataConverterKey, index}};
  if (auto* app = engine::App::TryCurrent()) app->Service<UploadRecord>().requests.push_back(params);
  UploadClientDatasInternal(params, "UploadClientDataInternal").Forget();
}

void MirrowenHelper::UploadClientData(const UploadClientDataParam& param) {
  UploadClientData(param.dataConverterKey, param.index);
}

std::vector<std::vector<UploadClientDataParam>> MirrowenHelper::RequestedUploads() {
  auto* app = engine::App::TryCurrent();
  auto* record = app ? app->FindService<UploadRecord>() : nullptr;
  return record ? record->requests : std::vector<std::vector<UploadClientDataParam>>{};
}

Task<void> MirrowenHelper::UploadClientDatasInternal(std::vector<UploadClientDataParam> params, std::string name) {
  Debugger::Log("MirrowenHelper :: " + name);
  if (!IsSyncInitialized() || !IsReadyToSync()) {
    Debugger::Log("MirrowenHelper :: " + name + " : not ready : " + BoolText(IsSyncInitialized()) + " / " +
                  BoolText(IsReadyToSync()));
    // Owed to the server: they go with the next upload or after the next login-time sync.
    AddPending(params);
    co_return;
  }
  if (!IsAllowedDataSync()) {
    Debugger::Log("MirrowenHelper :: if you want sync, you'll need a social login");
    co_return;
  }
  // The objects are taken now, as the game has them at the call.
  Append(params, PendingUploads());
  UpdateDataParam param{DeviceId(), {}};
  for (const auto& p : params) {
    Debugger::Log("MirrowenHelper :: converter_key : " + p.dataConverterKey + " / idx : " + std::to_string(p.index));
    DataConverterPtr converter = FindConverter(p.dataConverterKey);
    if (!converter) {
      Debugger::LogError("MirrowenHelper.UploadClientDataInternal dataConverter is null : " + p.dataConverterKey);
      RemovePending({p});
      continue;
    }
    DataObjectPtr object;
    try {
      object = converter->LoadFromClientWithSetAdditionalInfo(p.index);
    } catch (const std::exception& e) {
      Debugger::LogError(std::string("MirrowenHelper.UploadClientDataInternal dataObject is null : ") + e.what());
      AddPending({p});
      continue;
    }
    const std::string json = object->ToJsonStr();
    if (params.size() == 1) Debugger::Log("MirrowenHelper :: data json str ? : " + json);
    param.maps.emplace(object->Key, json);
  }
  if (param.maps.empty()) co_return;
  // Owed until the service has them, even if the process dies on the way.
  AddPending(params);
  S().inFlight.push_back(params);

  Task<void> turn = Acquire();
  co_await turn;
  std::optional<UpdateDataResult> reply;
  try {
    Task<std::optional<UpdateDataResult>> update = Backend::UpdateData(VantorHelper::SessionKey(), param);
    reply = co_await update;
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("MirrowenHelper :: ") + name + " : UpdateData failed : " + e.what());
  }
  Release();
  EndFlight(params);
  if (!reply) {
    Debugger::Assert(false, "MirrowenHelper.UploadClientDataInternal result is null");
    Debugger::LogError("MirrowenHelper :: " + name + " : no reply; the objects stay pending");
    co_return;
  }
  Debugger::Log("MirrowenHelper :: " + name + " : UpdateData response : " + reply->result + " / " + reply->reason);
  if (reply->result == "success") {
    SetLastUpdatedAt(reply->lastUpdatedAt);
    RemovePending(params);
  } else if (reply->result == "failure") {
    const UploadFailReason reason = Constants::ReasonStrToUploadFailReason(reply->reason);
    Debugger::LogError(std::string("MirrowenHelper :: upload refused : ") + UploadFailReasonName(reason) + " (" +
                       reply->reason + ")");
    // The service refused these objects; sending them again would be refused the same.
    RemovePending(params);
    OnFailUploadData().Raise(reason);
  } else {
    Debugger::LogError("MirrowenHelper :: " + name + " : unknown result " + reply->result + "; the objects stay pending");
  }
}

}  // namespace account::sync
