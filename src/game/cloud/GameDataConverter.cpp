#include "src/game/cloud/GameDataConverter.h"

#include <memory>
#include <vector>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/datetime/DateTime.h"
#include "src/game/cloud/CloudConverterKeys.h"
#include "src/game/cloud/CloudDataText.h"
#include "src/game/cloud/GameData.h"

namespace game {

using SvcPlatform::Diagnostics::Debugger;

namespace {

constexpr size_t kFieldCount = 9;

}  // namespace

std::string GameDataConverter::Key() const { return CloudConverterKeys::Game; }

bool GameDataConverter::IsReadyToSync() const { return true; }

account::sync::DataObjectPtr GameDataConverter::LoadFromClient(int32_t /*index*/) {
  auto root = cloudtext::RootToRead();
  const Data::GameData::Record record = root->gamedata ? root->gamedata->record() : Data::GameData::Record{};
  auto out = std::make_shared<GameData>();
  const std::vector<std::string> fields = {
      std::to_string(record.firerocketCount), std::to_string(record.bombCount),     std::to_string(record.cubeCount),
      std::to_string(record.treasureCount),   std::to_string(record.potionCount),   std::to_string(record.shufflerCount),
      cloudtext::Flag(record.isPlaying),      std::to_string(record.crownLevel),    cloudtext::Flag(record.isLastLevelPlay)};
  for (size_t i = 0; i < fields.size(); ++i) out->DataStr += (i ? "." : "") + fields[i];
  out->LastLevel = std::to_string(root->LastLevel() + 1);
  out->UploadTime = foundation::DateTime::Now().ToGeneralString();
  return out;
}

void GameDataConverter::ClearDataBeforeSaveToClient(const account::sync::DataObjectMap& /*serverDataObjects*/) {}

void GameDataConverter::SaveToClient(const account::sync::DataObjectPtr& data) {
  const auto* object = dynamic_cast<const GameData*>(data.get());
  if (!object) return;
  auto root = cloudtext::RootToWrite(CloudConverterKeys::Game);
  if (!root || !root->gamedata) return;
  const std::vector<std::string> f = cloudtext::Split(object->DataStr, '.');
  // A text without all nine counters is refused whole rather than half written.
  if (f.size() < kFieldCount) {
    Debugger::Assert(false, cloudtext::FieldFailMessage(f.size()));
    return;
  }
  Data::GameData::Record record;
  record.firerocketCount = cloudtext::ReadIntOrZero(f[0], 0);
  record.bombCount = cloudtext::ReadIntOrZero(f[1], 1);
  record.cubeCount = cloudtext::ReadIntOrZero(f[2], 2);
  record.treasureCount = cloudtext::ReadIntOrZero(f[3], 3);
  record.potionCount = cloudtext::ReadIntOrZero(f[4], 4);
  record.shufflerCount = cloudtext::ReadIntOrZero(f[5], 5);
  record.isPlaying = cloudtext::IsOn(f[6]);
  record.crownLevel = cloudtext::ReadIntOrZero(f[7], 7);
  record.isLastLevelPlay = cloudtext::IsOn(f[8]);
  root->gamedata->record() = record;
  root->gamedata->SaveContext();
}

account::sync::DataObjectPtr GameDataConverter::LoadFromJsonStr(const std::string& jsonStr) {
  return GameData::FromJsonStr(jsonStr);
}

}  // namespace game
