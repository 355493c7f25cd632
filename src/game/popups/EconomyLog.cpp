#include "src/game/popups/EconomyLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/core/Console.h"
#include "src/analytics/AnalyticsHelper.h"
#include "src/game/scenes/Root.h"
#include "src/platform/Profile.h"

namespace game {
namespace {

struct Kind {
  const char* fragment;
  LOG_ITEM item;
  float unitValue;
};

// In the order the ids are tested; the first match wins.
constexpr std::array<Kind, 9> kKinds = {{
    {"coin", LOG_ITEM::COIN, 0.028f},
    {"booster_colrow", LOG_ITEM::R_COLROW, 0.42f},
    {"booster_bomb", LOG_ITEM::R_BOMB, 0.467f},
    {"booster_pop", LOG_ITEM::R_POP, 0.56f},
    {"item_drill", LOG_ITEM::IG_DRILL, 0.653f},
    {"item_shuffle", LOG_ITEM::IG_SHUFFLE, 0.513f},
    {"item_row", LOG_ITEM::IG_ROW, 0.793f},
    {"item_col", LOG_ITEM::IG_COL, 0.793f},
    {"item_pop", LOG_ITEM::IG_POP, 0.933f},
}};

// A single-precision number as the senders show one: seven significant digits.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

const char* EconomyLog::Name(LOG_FROM from) {
  switch (from) {
    case LOG_FROM::STAGE_CLEAR: return "STAGE_CLEAR";
    case LOG_FROM::CONTINUE: return "CONTINUE";
    case LOG_FROM::SEVEN_DAY_REWARD: return "SEVEN_DAY_REWARD";
    case LOG_FROM::SPIN_REWARD: return "SPIN_REWARD";
    case LOG_FROM::READY: return "READY";
    case LOG_FROM::ON_PLAYING: return "ON_PLAYING";
    case LOG_FROM::BUY_ITEM: return "BUY_ITEM";
    case LOG_FROM::ACHIEVEMENT_REWARD: return "ACHIEVEMENT_REWARD";
    case LOG_FROM::MATCH_CLEAR_REWARD: return "MATCH_CLEAR_REWARD";
    case LOG_FROM::UX_FREE_ITEM: return "UX_FREE_ITEM";
  }
  return "";
}

LOG_ITEM EconomyLog::ItemOf(const std::string& itemId) {
  std::string lower = itemId;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Kind& k : kKinds)
    if (lower.find(k.fragment) != std::string::npos) return k.item;
  return LOG_ITEM::NONE;
}

std::optional<float> EconomyLog::UnitValue(LOG_ITEM item) {
  for (const Kind& k : kKinds)
    if (k.item == item) return k.unitValue;
  return std::nullopt;
}

void EconomyLog::SendEconomyLog(LOG_FROM from, LOG_TYPE logType, const std::string& item, int quantity) {
  if (quantity <= 0) return;
  float value = -static_cast<float>(quantity);
  if (auto unit = UnitValue(ItemOf(item))) value = *unit * static_cast<float>(quantity);
  auto data = Root::Data();
  const int stage = data && data->currentLevel ? data->currentLevel->stage : -1;
  const char* direction = logType == LOG_TYPE::SUPPLY ? "Gain" : "Use";
  if (platform::Profile::IsEnableCheat()) {
    const std::string line(49, '-');
    engine::Console::Log(line);
    engine::Console::Log(std::string("==== Economy : ") + Name(from) + " / " + item + " / " + direction + " / " +
                         FloatText(value) + " / " + std::to_string(stage));
    engine::Console::Log(line);
    return;
  }
  analytics::AnalyticsHelper::LogEvent("Economy", {Name(from), item, direction, FloatText(value), std::to_string(stage)});
}

}  // namespace game
