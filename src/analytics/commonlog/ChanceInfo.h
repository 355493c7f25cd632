#pragma once
// The offer funnel's vocabulary: what the player was offered, how the offer came up,
// the funnel's stages, the record sent ("Chanceinfo") and the small records that move a
// maker from stage to stage.
#include <cstdint>
#include <string>

namespace SvcModule::CommonLog {

enum class Classification : int32_t { REWARD = 0, INTERSTITIAL = 1, IAP = 2, CHANCE = 3, USECOIN = 4 };
enum class How : int32_t { NONE = 0, START_EXPOSURE = 1, EVENT_EXPOSURE = 2, LACK_OF_COIN = 3, ICON_TOUCH = 4 };
enum class ChanceTimeStamp : int32_t { OPEN = 0, START = 1, END = 2, DONE = 3 };

struct ChanceInfo {
  std::string classification;
  std::string status;
  std::string how;
  std::string where;
  std::string detailLocation;
  std::string chanceTime;
  std::string userCondition;
  std::string holdingTime;
};

class IChanceInformative {
 public:
  virtual ~IChanceInformative() = default;
  virtual ChanceTimeStamp Time() const = 0;
  virtual Classification classification() const = 0;
};

// The offer came up.
struct OpenIn final : IChanceInformative {
  OpenIn(Classification c, How how, std::string where) : c(c), how(how), where(std::move(where)) {}
  ChanceTimeStamp Time() const override { return ChanceTimeStamp::OPEN; }
  Classification classification() const override { return c; }
  Classification c;
  How how;
  std::string where;
};

// The player chose.
struct StartIn final : IChanceInformative {
  StartIn(Classification c, std::string detailLocation) : c(c), detailLocation(std::move(detailLocation)) {}
  ChanceTimeStamp Time() const override { return ChanceTimeStamp::START; }
  Classification classification() const override { return c; }
  Classification c;
  std::string detailLocation;
  std::string where;  // always empty
};

// The choice ended.
struct EndOut final : IChanceInformative {
  EndOut(Classification c, std::string userCondition) : c(c), userCondition(std::move(userCondition)) {}
  ChanceTimeStamp Time() const override { return ChanceTimeStamp::END; }
  Classification classification() const override { return c; }
  Classification c;
  std::string userCondition;
};

}  // namespace SvcModule::CommonLog
