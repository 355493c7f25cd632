#include "src/game/cloud/GameData.h"

#include "src/game/cloud/CloudDataText.h"

namespace game {

std::string GameData::ToJsonStr() const {
  return cloudtext::WriteObject({{"DataStr", &DataStr}, {"LastLevel", &LastLevel}, {"UploadTime", &UploadTime}}, *this);
}

std::shared_ptr<GameData> GameData::FromJsonStr(const std::string& jsonStr) {
  const foundation::Json j = cloudtext::ReadObject(jsonStr);
  auto out = std::make_shared<GameData>();
  foundation::JsonReadMember(j, "DataStr", out->DataStr);
  foundation::JsonReadMember(j, "LastLevel", out->LastLevel);
  foundation::JsonReadMember(j, "UploadTime", out->UploadTime);
  foundation::JsonReadMember(j, "Key", out->Key);
  foundation::JsonReadMember(j, "ConverterKey", out->ConverterKey);
  foundation::JsonReadMember(j, "Index", out->Index);
  return out;
}

bool GameData::Equal(const GameData* a, const GameData* b) {
  return cloudtext::BothAndSame(a, b, [](const GameData& x, const GameData& y) { return x == y; });
}

}  // namespace game
