/*
 * Turns one play's result into a query string, sends it as a GET and keeps the request's handle in
 * a list that sending, counting and stopping share. Sending and counting first sweep out handles
 * that no longer run, so the list holds little more than what is under way. Stopping empties it.
 */
#include "src/devtools/solver/SolverWebRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/app/Application.h"
#include "engine/web/UrlEscape.h"
#include "src/foundation/core/Configuration.h"
#include "src/network/web/Request.h"
#include "src/platform/PlatformContext.h"

namespace devtools {

namespace {
// Built at first use and kept for the whole process. No lock guards it, so sending, counting and
// stopping must stay on one thread.
std::vector<engine::RoutineHandle>& Pending() {
  static std::vector<engine::RoutineHandle> pending;
  return pending;
}
}  // namespace

std::string SolverWebRequest::Escape(const std::string& value) {
  // The shared escaper writes a space as "+" and lower-case hex digits; RFC 3986 spells
  // them "%20" and upper case. Every "+" it leaves came from a space ("+" itself is "%2B").
  const std::string escaped = engine::web::UrlEscape(value, "~");
  std::string out;
  out.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    // "a b=c" leaves the shared escaper as "a+b%3dc" and comes out of this loop as "a%20b%3Dc". A
    // "%" without two characters after it is copied as it stands, so nothing is read past the end.
    if (c == '+') {
      out += "%20";
    } else if (c == '%' && i + 2 < escaped.size()) {
      out += '%';
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(escaped[i + 1])));
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(escaped[i + 2])));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string SolverWebRequest::FormatTimeSpan(ISolverWebRequestParameter::TimeSpan span) {
  using Ticks = ISolverWebRequestParameter::TimeSpan;
  const bool negative = span.count() < 0;
  const int64_t ticks = negative ? -span.count() : span.count();
  constexpr int64_t kSecond = Ticks::period::den;
  // With ten million ticks to the second the remainder fills exactly seven digits: 93784.5 seconds
  // gives "1.02:03:04.5000000". Days and fraction are left out when zero.
  const int64_t fraction = ticks % kSecond;
  const int64_t seconds = ticks / kSecond;
  const int64_t days = seconds / 86400;
  char buffer[64];
  std::string out = negative ? "-" : "";
  if (days > 0) out += std::to_string(days) + ".";
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  out += buffer;
  if (fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
    out += buffer;
  }
  return out;
}

std::string SolverWebRequest::Query(const ISolverWebRequestParameter& p) {
  std::string q = "?AppId=" + Escape(platform::PlatformContext::AppID());
  q += "&AppVersion=" + Escape(engine::Application::version());
  q += "&RunGroup=" + Escape(p.RunGroup());
  q += "&LevelIndex=" + std::to_string(p.LevelIndex());
  q += "&ExecutionTime=" + Escape(FormatTimeSpan(p.ExecutionTime()));
  q += "&EndResult=" + Escape(p.EndResult());
  q += "&InitialMoveCount=" + std::to_string(p.InitialMoveCount());
  q += "&UsedMoveCount=" + std::to_string(p.UsedMoveCount());
  // Values() may be null, and then the query ends at UsedMoveCount. Cells count from 1, so
  // values[0] travels as "v1".
  if (const auto values = p.Values())
    for (size_t i = 0; i < values->size(); ++i) q += "&v" + std::to_string(i + 1) + "=" + Escape((*values)[i]);
  return q;
}

void SolverWebRequest::SendLog(const ISolverWebRequestParameter& parameter) {
  // kPath brings its own slash, so the ones at the end of the setting go.
  std::string root = SvcModule::ConfigurationSystem::Configuration::Get(kUrlSetting, kDefaultUrl);
  while (!root.empty() && root.back() == '/') root.pop_back();
  auto& pending = Pending();
  pending.erase(std::remove_if(pending.begin(), pending.end(), [](const auto& h) { return !h.IsRunning(); }),
                pending.end());
  // The handle is kept although nobody awaits the answer: InFlight and StopAll know a request only
  // through this list.
  pending.push_back(SvcModule::Network::Request::GET(root + kPath + Query(parameter), nullptr));
}

int SolverWebRequest::InFlight() {
  auto& pending = Pending();
  pending.erase(std::remove_if(pending.begin(), pending.end(), [](const auto& h) { return !h.IsRunning(); }),
                pending.end());
  return static_cast<int>(pending.size());
}

void SolverWebRequest::StopAll() {
  // Once the list is cleared InFlight gives 0 at once.
  for (const auto& h : Pending()) h.Stop();
  Pending().clear();
}

void SolverWebRequest::ResetForTesting() { StopAll(); }

}  // namespace devtools
