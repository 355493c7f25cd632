#include "src/game/cloud/AchievementDataConverter.h"

#include <memory>
#include <vector>

#include "src/foundation/core/Debugger.h"
#include "src/game/cloud/AchievementData.h"
#include "src/game/cloud/CloudConverterKeys.h"
#include "src/game/cloud/CloudDataText.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

std::string AchievementDataConverter::Key() const { return CloudConverterKeys::Achievement; }

bool AchievementDataConverter::IsReadyToSync() const { return true; }

account::sync::DataObjectPtr AchievementDataConverter::LoadFromClient(int32_t /*index*/) {
  auto root = cloudtext::RootToRead();
  auto out = std::make_shared<AchievementData>();
  if (!root->achievements) return out;
  const auto& table = *root->achievements;
  for (size_t i = 0; i < table.size(); ++i) {
    const Data::Achievement::Record record = table[i] ? table[i]->record() : Data::Achievement::Record{};
    out->DataStr += std::to_string(i) + "/" + cloudtext::Flag(record.isSuccess) + cloudtext::Flag(record.isRecive) +
                    cloudtext::Flag(record.isRegist) + ".";
  }
  return out;
}

void AchievementDataConverter::ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& /*serverDataObjects*/) {}

void AchievementDataConverter::SaveToClient(const account::sync::DataObjectPtr& data) {
  const auto* object = dynamic_cast<const AchievementData*>(data.get());
  if (!object) return;
  auto root = cloudtext::RootToWrite(CloudConverterKeys::Achievement);
  if (!root || !root->achievements) return;
  auto& table = *root->achievements;
  const std::vector<std::string> pieces = cloudtext::Split(object->DataStr, '.');
  // The server may know fewer or more achievements than this build: only entries that
  // are whole and name a local achievement are written.
  for (size_t i = 0; i < table.size() && i < pieces.size(); ++i) {
    const std::vector<std::string> parts = cloudtext::Split(pieces[i], '/');
    int32_t index = 0;
    if (parts.size() < 2 || !cloudtext::ReadInt(parts[0], index) || index < 0 ||
        static_cast<size_t>(index) >= table.size() || parts[1].size() < 3 || !table[static_cast<size_t>(index)]) {
      Debugger::Assert(false, "Cannot parse record data");
      continue;
    }
    auto& achievement = *table[static_cast<size_t>(index)];
    auto& record = achievement.record();
    record.isSuccess = cloudtext::IsOn(parts[1][0]);
    record.isRecive = cloudtext::IsOn(parts[1][1]);
    record.isRegist = cloudtext::IsOn(parts[1][2]);
    achievement.SaveContext();
  }
}

account::sync::DataObjectPtr AchievementDataConverter::LoadFromJsonStr(const std::string& jsonStr) {
  return AchievementData::FromJsonStr(jsonStr);
}

}  // namespace game
