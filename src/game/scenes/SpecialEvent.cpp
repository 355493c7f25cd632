#include "src/game/scenes/SpecialEvent.h"

#include "engine/core/App.h"
#include "engine/prefs/Prefs.h"
#include "src/game/scenes/DateTimeCustomExtension.h"
#include "src/game/scenes/Root.h"

namespace game {
namespace {

using foundation::DateTime;

struct EventState final : engine::AppService {
  explicit EventState(engine::App&) {}
  bool isVaildShowPopup = true;
};

// The level at this index exists and its record is unlocked.
bool Unlocked(size_t index) {
  auto data = Root::Data();
  if (!data || !data->levelData || data->levelData->size() <= index) return false;
  const auto& level = (*data->levelData)[index];
  return level && !level->record().locked;
}

bool InValentineWindow() {
  const DateTime now = DateTime::Now();
  return now >= SpecialEvent::valentineBegin && now <= SpecialEvent::valentineEnd;
}

}  // namespace

const DateTime SpecialEvent::valentineBegin(2018, 2, 5, 0, 0, 0);
const DateTime SpecialEvent::valentineEnd(2018, 2, 23, 23, 59, 59);

bool SpecialEvent::isVaildShowPopup() { return engine::App::Current().Service<EventState>().isVaildShowPopup; }
void SpecialEvent::SetIsVaildShowPopup(bool value) { engine::App::Current().Service<EventState>().isVaildShowPopup = value; }

bool SpecialEvent::IsActiveValentineBackground() { return InValentineWindow(); }
bool SpecialEvent::IsActiveValentinePack() { return Unlocked(35) && InValentineWindow(); }

bool SpecialEvent::IsActiveStarterPack() {
  const std::string purchased = engine::Prefs::GetString(kStarterPackPurchased, "FALSE");
  DateTime started = DateTimeCustomExtension::GetDateTime(kStarterPackTime, DateTime());
  if (started == DateTime()) {
    // The two days begin at the first question, whether or not level 11 is open yet.
    DateTimeCustomExtension::SetDateTime(kStarterPackTime, DateTime::Now());
    engine::Prefs::Save();
    started = DateTimeCustomExtension::GetDateTime(kStarterPackTime, DateTime());
  }
  return Unlocked(10) && purchased == "FALSE" && (started.AddDays(2) - DateTime::Now()).TotalHours() > 0;
}

bool SpecialEvent::IsWeekendSale() {
  const auto day = DateTime::Now().DayOfWeek();
  return day == foundation::DayOfWeek::Saturday || day == foundation::DayOfWeek::Sunday;
}

}  // namespace game
