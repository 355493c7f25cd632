#include "src/analytics/commonlog/ClearInfoDataSerializer.h"

#include <exception>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/core/Json.h"

namespace SvcModule::CommonLog {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::Json;

Json Text(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

std::optional<std::string> ReadText(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

template <class T>
T Read(const Json& j, const char* key, T fallback) {
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? fallback : it->get<T>();
}

Json Missions(const std::optional<std::vector<ClearMissionInfo>>& missions) {
  if (!missions) return nullptr;
  Json out = Json::array();
  for (const auto& m : *missions) out.push_back({{"Name", m.Name}, {"Count", m.Count}});
  return out;
}

std::optional<std::vector<ClearMissionInfo>> ReadMissions(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  std::vector<ClearMissionInfo> out;
  for (const auto& m : it->get<std::vector<Json>>())
    out.push_back({Read<std::string>(m, "Name", ""), Read<int32_t>(m, "Count", 0)});
  return out;
}

Json Parse(const std::string& text) {
  Json j = Json::parse(text);
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  return j;
}

}  // namespace

Recorder::PlayerPrefsRecorder& ClearInfoDataSerializer::recorder() {
  static Recorder::PlayerPrefsRecorder r;
  return r;
}

std::string ClearInfoDataSerializer::MainJson(const ClearInfoDataMain& m) {
  return Json{{"earnMoveCount", m.earnMoveCount},
              {"continueCount", m.continueCount},
              {"assetBundleVersion", Text(m.assetBundleVersion)},
              {"dynamicDifficulty", Text(m.dynamicDifficulty)},
              {"stageName", Text(m.stageName)},
              {"narrowness", Text(m.narrowness)},
              {"usedItems", m.usedItems},
              {"inventoryItems", m.inventoryItems},
              {"failReason", Text(m.failReason)},
              {"customData", m.customData}}
      .dump();
}

std::string ClearInfoDataSerializer::StartJson(const ClearInfoDataOnStart& s) {
  return Json{{"previousStar", s.previousStar},
              {"IsLastLv", s.IsLastLv},
              {"givenMove", s.givenMove},
              {"startMissionInfo", Missions(s.startMissionInfo)},
              {"playStart", foundation::JsonValueOf(s.playStart)}}
      .dump();
}

std::string ClearInfoDataSerializer::EndJson(const ClearInfoDataOnFinish& e) {
  return Json{{"winInfo", static_cast<int32_t>(e.winInfo)},
              {"currentStar", e.currentStar},
              {"leftMove", e.leftMove},
              {"finishMissionInfos", Missions(e.finishMissionInfos)},
              {"endScore", e.endScore},
              {"playEnd", foundation::JsonValueOf(e.playEnd)}}
      .dump();
}

bool ClearInfoDataSerializer::HasSavedLog() { return recorder().HasKey(SaveKey); }

void ClearInfoDataSerializer::RemoveSavedLog() {
  recorder().DeleteKey(SaveStartLogKey);
  recorder().DeleteKey(SaveEndLogKey);
  recorder().DeleteKey(SaveKey);
  recorder().SaveAll();
}

void ClearInfoDataSerializer::SaveLog(const ClearInfoData& data) {
  recorder().Set<std::string>(SaveKey, MainJson(data.Main));
  if (data.OnStart) recorder().Set<std::string>(SaveStartLogKey, StartJson(*data.OnStart));
  if (data.OnFinish) recorder().Set<std::string>(SaveEndLogKey, EndJson(*data.OnFinish));
  recorder().SaveAll();
}

std::optional<ClearInfoData> ClearInfoDataSerializer::LoadSavedLog() {
  if (!HasSavedLog()) return std::nullopt;
  try {
    ClearInfoData data;
    const std::string mainString = recorder().Get<std::string>(SaveKey, "");
    Debugger::Verbose("LoadSavedLog: mainString: " + mainString);
    const Json m = Parse(mainString);
    data.Main.earnMoveCount = Read<int32_t>(m, "earnMoveCount", 0);
    data.Main.continueCount = Read<int32_t>(m, "continueCount", 0);
    data.Main.assetBundleVersion = ReadText(m, "assetBundleVersion");
    data.Main.dynamicDifficulty = ReadText(m, "dynamicDifficulty");
    data.Main.stageName = ReadText(m, "stageName");
    data.Main.narrowness = ReadText(m, "narrowness");
    data.Main.usedItems = Read<std::vector<std::string>>(m, "usedItems", {});
    data.Main.inventoryItems = Read<std::vector<std::string>>(m, "inventoryItems", {});
    data.Main.failReason = ReadText(m, "failReason");
    data.Main.customData = Read<std::string>(m, "customData", "");
    if (recorder().HasKey(SaveStartLogKey)) {
      const std::string startString = recorder().Get<std::string>(SaveStartLogKey, "");
      Debugger::Verbose("LoadSavedLog: startString: " + startString);
      const Json s = Parse(startString);
      data.OnStart = ClearInfoDataOnStart{Read<int32_t>(s, "previousStar", 0), Read<bool>(s, "IsLastLv", false),
                                          Read<int32_t>(s, "givenMove", 0), ReadMissions(s, "startMissionInfo"),
                                          Read<float>(s, "playStart", 0)};
    }
    if (recorder().HasKey(SaveEndLogKey)) {
      const std::string endString = recorder().Get<std::string>(SaveEndLogKey, "");
      Debugger::Verbose("LoadSavedLog: endString: " + endString);
      const Json e = Parse(endString);
      const int32_t win = Read<int32_t>(e, "winInfo", -1);
      if (win < -1 || win > 1) throw std::runtime_error("winInfo out of range");
      data.OnFinish = ClearInfoDataOnFinish{static_cast<WinInfo>(win), Read<int32_t>(e, "currentStar", 0),
                                            Read<int32_t>(e, "leftMove", 0), ReadMissions(e, "finishMissionInfos"),
                                            Read<int32_t>(e, "endScore", 0), Read<float>(e, "playEnd", 0)};
    }
    return data;
  } catch (const std::exception& ex) {
    Debugger::Error(std::string("LoadSavedLog: Exception: ") + ex.what());
    return std::nullopt;
  }
}

}  // namespace SvcModule::CommonLog
