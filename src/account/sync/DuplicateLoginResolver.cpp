#include "src/account/sync/DuplicateLoginResolver.h"

#include "src/account/sync/MirrowenHelper.h"
#include "src/foundation/core/Debugger.h"

namespace account::sync {

using SvcPlatform::Diagnostics::Debugger;

bool DuplicateLoginResolver::IsReadyToResolve() const { return MirrowenHelper::IsReadyToResolveDuplicateLogin(); }

engine::Task<ResolveDuplicateLoginResult> DuplicateLoginResolver::Execute(const std::string& clientUserId,
                                                                          const std::string& clientSessionKey,
                                                                          const std::string& serverUserId,
                                                                          const std::string& serverSessionKey) {
  return MirrowenHelper::ResolveDuplicateLogin(clientUserId, clientSessionKey, serverUserId, serverSessionKey);
}

engine::Task<bool> DuplicateLoginResolver::ProcessAfterResolve(ResolveDuplicateLoginResult result) {
  if (result == ResolveDuplicateLoginResult::SelectServer) {
    engine::Task<std::optional<UpdateDeviceIdResult>> update = MirrowenHelper::UpdateDeviceId();
    const auto reply = co_await update;
    if (!reply) {
      Debugger::Log("Mirrowen :: UpdateDeviceId fail !! response is null");
      co_return false;
    }
    if (reply->result != "success") {
      Debugger::Log("Mirrowen :: UpdateDeviceId fail !! : result : " + reply->result + " / reason : " + reply->reason);
      co_return false;
    }
    MirrowenHelper::SaveTempServerDataToClient();
    co_return true;
  }
  if (result == ResolveDuplicateLoginResult::SelectClient) {
    engine::Task<bool> replace = MirrowenHelper::ReplaceDataIfNotEqual(true);
    co_return co_await replace;
  }
  co_return false;
}

}  // namespace account::sync
