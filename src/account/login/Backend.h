#pragma once
// The transport to the login service: one awaitable operation per service path, each a
// POST through the service layer's web helper that yields the reply record or none.
// None means no usable reply: no answer, a time-out, an error status, a blank or
// unreadable body, or an expired session (which also tells the login client). Only the
// login client calls it.
//
// The roots and the time-out are copied from the service settings once, at first use;
// later changes of the target environment do not move this transport. The headers are
// one map for the process: the keyed operations write "apiKey" into it, and every later
// request (CreateId and Login too) carries the key written last. Neither a body nor a
// header value is ever logged: they carry passwords, session keys and sign-in tokens.
// Main thread only.
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "src/account/login/VantorRecords.h"
#include "src/foundation/core/SimpleJsonConverter.h"

namespace account {

class Backend {
 public:
  static engine::Task<std::optional<CreateIdResponse>> CreateId();
  static engine::Task<std::optional<LoginResponse>> Login(std::optional<LoginParam> param);
  // `proof`: the fresh sign-in a linked account's deletion needs; none for a guest.
  static engine::Task<std::optional<DeleteIdResponse>> DeleteId(std::string apiKey,
                                                                std::optional<DeleteIdParam> proof = std::nullopt);
  static engine::Task<std::optional<GetSocialIdResponse>> GetSocialId(std::string apiKey,
                                                                      std::optional<GetSocialIdParam> param);
  static engine::Task<std::optional<LinkSocialIdResponse>> LinkSocialId(std::string apiKey,
                                                                        std::optional<LinkSocialIdParam> param);
  static engine::Task<std::optional<UnlinkSocialIdResponse>> UnlinkSocialId(std::string apiKey,
                                                                            std::optional<UnlinkSocialIdParam> param);

  // Puts one header into the shared map, replacing one of the same name. An empty name
  // or value is reported and set all the same.
  static void SetHeader(const std::string& name, const std::string& value);

  // The common step of every operation: the request, the session-expiry rule, the error
  // text, a blank body, then the record.
  template <class T>
  static engine::Task<std::optional<T>> CallRestApi(std::string apiUrl, std::string paramJsonStr) {
    engine::Task<std::optional<std::string>> exchange = Exchange(apiUrl, paramJsonStr);
    const std::optional<std::string> body = co_await exchange;
    if (!body) co_return std::nullopt;
    co_return Read<T>(apiUrl, *body);
  }

  // The state copied at first use.
  static float timeOutSec();
  static const std::optional<std::string>& loginApiRootUrl();
  static const std::optional<std::string>& socialApiRootUrl();
  static const std::map<std::string, std::string>& headers();

  static void ResetForTesting();

 private:
  static void EnsureSetUp();
  // The reply body when it is usable; none after logging why not.
  static engine::Task<std::optional<std::string>> Exchange(std::string apiUrl, std::string paramJsonStr);
  template <class T>
  static std::optional<T> Read(const std::string& apiUrl, const std::string& body);
  static void ReportUnreadable(const std::string& apiUrl, const std::exception& error);
};

template <class T>
std::optional<T> Backend::Read(const std::string& apiUrl, const std::string& body) {
  try {
    return foundation::SimpleJsonConverter::Deserialize<T>(body);
  } catch (const std::exception& e) {
    ReportUnreadable(apiUrl, e);
    return std::nullopt;
  }
}

}  // namespace account
