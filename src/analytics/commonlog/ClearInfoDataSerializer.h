#pragma once
// The pause copy of a level-result record in the stored settings: the three parts as
// JSON under their own keys, members named as the record's fields (the outcome as its
// number, the item set as an array). What cannot be read back gives no record.
#include <optional>
#include <string>

#include "src/analytics/commonlog/ClearInfoData.h"
#include "src/foundation/settings/PlayerPrefsRecorder.h"

namespace SvcModule::CommonLog {

class ClearInfoDataSerializer {
 public:
  static constexpr const char* SaveKey = "ClearInfoLogger_SaveKey";
  static constexpr const char* SaveStartLogKey = "ClearInfoMaker_SaveStartLogKey";
  static constexpr const char* SaveEndLogKey = "ClearInfoMaker_SaveEndLogKey";

  static bool HasSavedLog();
  static void RemoveSavedLog();
  static void SaveLog(const ClearInfoData& data);
  static std::optional<ClearInfoData> LoadSavedLog();

  static std::string MainJson(const ClearInfoDataMain& main);
  static std::string StartJson(const ClearInfoDataOnStart& start);
  static std::string EndJson(const ClearInfoDataOnFinish& end);

 private:
  static Recorder::PlayerPrefsRecorder& recorder();
};

}  // namespace SvcModule::CommonLog
