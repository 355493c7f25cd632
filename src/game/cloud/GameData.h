#pragma once
// The player's game counters as one cloud-save object: the nine counter fields as a
// dotted text, the one-based number of the level the player is on, and when the object
// was built ("MM/dd/yyyy HH:mm:ss", device time). Two objects are the same when they
// stand on the same level; counters and time are not compared.
#include <memory>
#include <string>

#include "src/account/sync/DataObjectBase.h"

namespace game {

class GameData final : public account::sync::DataObjectBase {
 public:
  std::string DataStr;
  std::string LastLevel;
  std::string UploadTime;

  // {"DataStr":...,"LastLevel":...,"UploadTime":...,"Key":...,"ConverterKey":...,"Index":n}
  std::string ToJsonStr() const override;
  // Throws when the text is no such object.
  static std::shared_ptr<GameData> FromJsonStr(const std::string& jsonStr);

  bool operator==(const GameData& other) const { return LastLevel == other.LastLevel; }
  // A missing side makes the pair unequal.
  static bool Equal(const GameData* a, const GameData* b);
};

}  // namespace game
