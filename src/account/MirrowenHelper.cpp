#include "src/account/MirrowenHelper.h"

#include <string>

#include "engine/core/App.h"
#include "src/foundation/core/Debugger.h"

namespace account {
namespace {

struct UploadRecord final : engine::AppService {
  explicit UploadRecord(engine::App&) {}
  std::vector<std::vector<UploadClientDataParam>> requests;
};

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void MirrowenHelper::UploadClientDatas(const std::vector<UploadClientDataParam>& params) {
  using SvcPlatform::Diagnostics::Debugger;
  if (auto* app = engine::App::TryCurrent()) app->Service<UploadRecord>().requests.push_back(params);
  Debugger::Verbose("MirrowenHelper :: UploadClientDatasInternal");
  // Without a sync service nothing goes further than this gate.
  if (!IsSyncInitialized() || !IsReadyToSync())
    Debugger::Verbose(std::string("MirrowenHelper :: UploadClientDatasInternal : not ready : ") +
                      BoolText(IsSyncInitialized()) + " / " + BoolText(IsReadyToSync()));
}

std::vector<std::vector<UploadClientDataParam>> MirrowenHelper::RequestedUploads() {
  auto* app = engine::App::TryCurrent();
  auto* record = app ? app->FindService<UploadRecord>() : nullptr;
  return record ? record->requests : std::vector<std::vector<UploadClientDataParam>>{};
}

}  // namespace account
