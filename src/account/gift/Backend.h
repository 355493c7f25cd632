#pragma once
// The transport to the gift service: one awaitable POST per path, yielding the reply
// record or none. None means no usable reply: no root address, no answer, a time-out, an
// error status, a blank or unreadable body, or an expired session (which also tells the
// login client). Only BellhavenHelper calls it.
//
// Root and time-out are copied from BellhavenConfig at first use and kept for the
// process (the set-up the account's transports share, BackendTransport); a later change
// of environment moves the settings, not this transport. The header map is one for the
// process: every operation writes "apiKey" into it just before its request, and the key
// stays for later requests. Header values are never logged. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "src/account/BackendTransport.h"
#include "src/account/gift/BellhavenRecords.h"

namespace account::gift {

class Backend {
 public:
  static engine::Task<std::optional<LoadItemsResult>> LoadItems(std::string apiKey);
  static engine::Task<std::optional<ReceiveItemsResult>> ReceiveItems(std::string apiKey, ReceiveItemsParam param);
  static engine::Task<std::optional<ReceiveMultipleItemsResult>> ReceiveMultipleItems(std::string apiKey,
                                                                                      ReceiveMultipleItemsParam param);

  // Puts one header into the shared map, replacing one of the same name.
  static void SetHeader(const std::string& name, const std::string& value);

  // The common step of the operations: the request, the session-expiry rule, the error
  // text, a blank body, then the record. An empty `paramJsonStr` sends no body.
  template <class T>
  static engine::Task<std::optional<T>> CallRestApi(std::string apiUrl, std::string paramJsonStr) {
    return BackendTransport::ReadRecord<T>(Exchange(apiUrl, std::move(paramJsonStr)), apiUrl, true);
  }

  // The state copied at first use.
  static float timeOutSec();
  static const std::optional<std::string>& apiRootUrl();
  using HeaderMap = BackendTransport::HeaderMap;  // in the order set
  static const HeaderMap& headers();

  static void ResetForTesting();

 private:
  static void EnsureSetUp();
  static std::string Url(const char* path);
  // The reply body when it is usable; none after logging why not.
  static engine::Task<std::optional<std::string>> Exchange(std::string apiUrl, std::string paramJsonStr);
};

}  // namespace account::gift
