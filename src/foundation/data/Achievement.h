#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/data/ContextHolder.h"

namespace foundation {
class JsonTextWriter;
}

namespace Data {

struct AchievementRecord {
  static constexpr const char* TypeName = "Data.Achievement+Record";
  bool isSuccess = false;  // achieved
  bool isRecive = false;   // reward claimed
  bool isRegist = false;   // reported to the game services
  bool operator==(const AchievementRecord&) const = default;
};

class Achievement : public foundation::ContextHolder<AchievementRecord> {
 public:
  using Record = AchievementRecord;
  static constexpr const char* TypeName = "Data.Achievement";

  std::optional<std::string> key;
  std::optional<std::string> name;
  std::optional<std::string> successtarget;  // the counter it tracks
  int32_t successcount = 0;
  int32_t reward = 0;
  std::optional<std::string> title;
  std::optional<std::string> achievedDesc;
  std::optional<std::string> unAchievedDesc;
  std::optional<std::string> achievementkey;
  float percent = 0;  // display only; never stored

  std::optional<std::string> GetKey() const override { return key; }
};

void to_json(foundation::Json& j, const AchievementRecord& v);
void from_json(const foundation::Json& j, AchievementRecord& v);
void to_json(foundation::Json& j, const Achievement& v);
void from_json(const foundation::Json& j, Achievement& v);
void WriteJsonText(foundation::JsonTextWriter& w, const Achievement& v, const Achievement* fresh = nullptr);

}  // namespace Data
