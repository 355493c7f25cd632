#include "src/game/cloud/LevelDataConverter.h"

#include <memory>
#include <vector>

#include "src/foundation/core/Debugger.h"
#include "src/game/cloud/CloudConverterKeys.h"
#include "src/game/cloud/CloudDataText.h"
#include "src/game/cloud/LevelData.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr size_t kPartCount = 7;

}  // namespace

std::string LevelDataConverter::Key() const { return CloudConverterKeys::Level; }

bool LevelDataConverter::IsReadyToSync() const { return true; }

account::sync::DataObjectPtr LevelDataConverter::LoadFromClient(int32_t /*index*/) {
  auto root = cloudtext::RootToRead();
  auto out = std::make_shared<LevelData>();
  if (!root->levelData) return out;
  const auto& table = *root->levelData;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i]) continue;
    const Data::LevelData::Record& r = table[i]->record();
    out->DataStr += std::to_string(i) + "." + std::to_string(r.bestScore) + "." + std::to_string(r.starCount) + "." +
                    cloudtext::Flag(r.isClear) + "." + cloudtext::Flag(r.locked) + "." + std::to_string(r.failCount) +
                    "." + cloudtext::Flag(r.isShowTutorial) + "/";
    if (r.locked) break;
  }
  return out;
}

void LevelDataConverter::ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& /*serverDataObjects*/) {}

void LevelDataConverter::SaveToClient(const account::sync::DataObjectPtr& data) {
  const auto* object = dynamic_cast<const LevelData*>(data.get());
  if (!object) return;
  auto root = cloudtext::RootToWrite(CloudConverterKeys::Level);
  if (!root || !root->levelData) return;
  auto& table = *root->levelData;
  for (const std::string& piece : cloudtext::Split(object->DataStr, '/')) {
    if (piece.empty()) continue;
    const std::vector<std::string> parts = cloudtext::Split(piece, '.');
    int32_t index = 0;
    // An entry cut short, or naming a level this build does not have, is not written.
    if (parts.size() < kPartCount || !cloudtext::ReadInt(parts[0], index) || index < 0 ||
        static_cast<size_t>(index) >= table.size() || !table[static_cast<size_t>(index)]) {
      Debugger::Assert(false, "Cannot parse record data");
      continue;
    }
    Data::LevelData::Record record;
    record.bestScore = cloudtext::ReadIntOrZero(parts[1], cloudtext::FieldFailMessage(1));
    record.starCount = cloudtext::ReadIntOrZero(parts[2], cloudtext::FieldFailMessage(2));
    record.isClear = cloudtext::IsOn(parts[3]);
    record.locked = cloudtext::IsOn(parts[4]);
    record.failCount = cloudtext::ReadIntOrZero(parts[5], cloudtext::FieldFailMessage(5));
    record.isShowTutorial = cloudtext::IsOn(parts[6]);
    auto& level = *table[static_cast<size_t>(index)];
    level.record() = record;
    level.SaveContext();
  }
}

account::sync::DataObjectPtr LevelDataConverter::LoadFromJsonStr(const std::string& jsonStr) {
  return LevelData::FromJsonStr(jsonStr);
}

}  // namespace game
