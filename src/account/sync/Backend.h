#pragma once
// The transport to the sync service: one awaitable POST per path, yielding the reply
// record or none. None means no usable reply: no answer, a time-out, an error status, a
// blank or unreadable body, or an expired session (which also tells the login client).
// "/LoadDataIfNotEqual" and "/UpdateDeviceId" carry JSON; "/ReplaceDataIfNotEqual" and
// "/UpdateData" carry the URL-form text (ObjectExt) as gzip. Only MirrowenHelper calls it.
//
// Root and time-out are copied from MirrowenConfig at first use and kept for the process
// (the set-up the account's transports share, BackendTransport). The two header maps are
// one each for the process: every request writes "apiKey" into its map just before the
// request is made, which copies the headers. The session key is never logged. Main
// thread only.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "src/account/BackendTransport.h"
#include "src/account/sync/SyncRecords.h"

namespace account::sync {

class Backend {
 public:
  static engine::Task<std::optional<LoadDataIfNotEqualResult>> LoadDataIfNotEqual(std::string apiKey,
                                                                                  LoadDataIfNotEqualParam param);
  static engine::Task<std::optional<UpdateDeviceIdResult>> UpdateDeviceId(std::string apiKey, UpdateDeviceIdParam param);
  static engine::Task<std::optional<ReplaceDataIfNotEqualResult>> ReplaceDataIfNotEqual(
      std::string apiKey, ReplaceDataIfNotEqualParam param);
  static engine::Task<std::optional<UpdateDataResult>> UpdateData(std::string apiKey, UpdateDataParam param);

  // The state copied at first use.
  static float timeOutSec();
  static const std::optional<std::string>& apiRootUrl();
  using HeaderMap = BackendTransport::HeaderMap;  // in the order set
  static const HeaderMap& headersForJson();
  static const HeaderMap& headersForGzip();

  static void ResetForTesting();

 private:
  enum class Form { Json, Gzip };
  static void EnsureSetUp();
  static void SetHeaderForJson(const std::string& name, const std::string& value);
  static void SetHeaderForGzip(const std::string& name, const std::string& value);
  // The reply body when it is usable; none after logging why not.
  static engine::Task<std::optional<std::string>> Exchange(Form form, std::string apiUrl, std::string body);

  // An unreadable record is reported for the URL-form requests only.
  template <class T>
  static engine::Task<std::optional<T>> CallRestApi(Form form, std::string apiUrl, std::string body) {
    return BackendTransport::ReadRecord<T>(Exchange(form, apiUrl, std::move(body)), apiUrl, form == Form::Gzip);
  }
};

}  // namespace account::sync
