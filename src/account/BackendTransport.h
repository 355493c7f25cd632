#pragma once
// What the account's service transports (the gift and the sync services) share in
// setting up a request: the root address and time-out copied from the service's
// settings at first use and kept for the process, header maps kept in the order set (a
// name set again keeps its place and takes the new value), the copy of a map a request
// is made with, and the reply record read from a usable body. Header values are never
// logged. Main thread only.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "src/foundation/core/SimpleJsonConverter.h"
#include "src/network/web/WebRequestHelper.h"

namespace account {

// The root address and time-out of one service, read from its settings the first time
// either is asked for.
class TransportSettings {
 public:
  using TimeOutSecOf = int32_t (*)();
  using UrlOf = std::optional<std::string> (*)();
  TransportSettings(TimeOutSecOf timeOutSecOf, UrlOf urlOf) : timeOutSecOf_(timeOutSecOf), urlOf_(urlOf) {}

  // Copies the settings, the first time only.
  void EnsureSetUp();
  float timeOutSec();
  const std::optional<std::string>& apiRootUrl();
  // The root followed by `path` ("" for the root when there is none).
  std::string Url(const char* path);

 private:

  TimeOutSecOf timeOutSecOf_;
  UrlOf urlOf_;
  bool setUp_ = false;
  float timeOutSec_ = 0;
  std::optional<std::string> apiRootUrl_;
};

class BackendTransport {
 public:
  using HeaderMap = std::vector<std::pair<std::string, std::string>>;  // in the order set

  // Puts one header into `headers`, replacing one of the same name.
  static void Put(HeaderMap& headers, const std::string& name, const std::string& value);
  // The headers a request is made with: a copy, so later changes of the map do not reach it.
  static SvcModule::Network::RequestHeaders RequestHeaders(const HeaderMap& headers);

  // The record `T` read from the reply body `exchange` yields; none when there is no body
  // or it cannot be read (then, with `reportUnreadable`, a failed assertion naming `apiUrl`).
  template <class T>
  static engine::Task<std::optional<T>> ReadRecord(engine::Task<std::optional<std::string>> exchange, std::string apiUrl,
                                                   bool reportUnreadable) {
    const std::optional<std::string> reply = co_await exchange;
    if (!reply) co_return std::nullopt;
    try {
      co_return foundation::SimpleJsonConverter::Deserialize<T>(*reply);
    } catch (const std::exception& e) {
      if (reportUnreadable) ReportUnreadable(apiUrl, e);
      co_return std::nullopt;
    }
  }

 private:
  static void ReportUnreadable(const std::string& apiUrl, const std::exception& error);
};

}  // namespace account
