#pragma once
// The request that carries one play's result to the solver-log server: a GET of
// "/log.xlg" at the address of the setting "SolverLogUrl", every value escaped so that a
// "&", "=" or space in a run group or a cell cannot break the query. Nothing awaits it,
// but the requests still under way can be waited for before the program quits.
#include <string>

#include "src/devtools/solver/ISolverWebRequestParameter.h"

namespace devtools {

class SolverWebRequest {
 public:
  static constexpr const char* kUrlSetting = "SolverLogUrl";
  static constexpr const char* kDefaultUrl = "http://127.0.0.1:8480";
  static constexpr const char* kPath = "/log.xlg";

  // Sends one request and returns at once.
  static void SendLog(const ISolverWebRequestParameter& parameter);
  // The query the request carries, from "?" on.
  static std::string Query(const ISolverWebRequestParameter& parameter);
  // "[d.]hh:mm:ss[.fffffff]".
  static std::string FormatTimeSpan(ISolverWebRequestParameter::TimeSpan span);
  // Escaped as RFC 3986 asks of a query value: only letters, digits and "-._~" stay.
  static std::string Escape(const std::string& value);
  // Requests sent and not yet answered or failed.
  static int InFlight();
  // Gives up the requests still under way (the quit, once it has waited for them).
  static void StopAll();
  static void ResetForTesting();
};

}  // namespace devtools
