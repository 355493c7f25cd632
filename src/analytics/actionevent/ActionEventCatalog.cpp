#include "src/analytics/actionevent/ActionEventCatalog.h"

#include "src/analytics/actionevent/ActionEventManager.h"
#include "src/analytics/actionevent/CV30Events.h"
#include "src/analytics/actionevent/FirebaseActionEventConfigHelper.h"
#include "src/analytics/actionevent/FirstDayPlayTimeEvent.h"
#include "src/analytics/actionevent/LifetimeEvents.h"
#include "src/analytics/actionevent/PlayTimeEvent.h"
#include "src/analytics/actionevent/PriceEvents.h"

namespace analytics {

std::vector<std::shared_ptr<ActionEventBase>> ActionEventCatalog::CreateAll() {
  return {
      std::make_shared<ClearLevelCV30Event>(),   std::make_shared<ContinueCV30Event>(),
      std::make_shared<GainCoinPriceCV30Event>(), std::make_shared<InterstitialCV30Event>(),
      std::make_shared<PlayTimeCV30Event>(),     std::make_shared<PurchaseCV30Event>(),
      std::make_shared<SessionCV30Event>(),      std::make_shared<UseCoinPriceCV30Event>(),
      std::make_shared<VideoCV30Event>(),        std::make_shared<FirstDayPlayTimeEvent>(),
      std::make_shared<ClearLevelEvent>(),       std::make_shared<ContinueEvent>(),
      std::make_shared<GainCoinPriceEvent>(),    std::make_shared<InterstitialEvent>(),
      std::make_shared<PlayTimeEvent>(),         std::make_shared<PurchaseEvent>(),
      std::make_shared<SessionEvent>(),          std::make_shared<UseCoinPriceEvent>(),
      std::make_shared<VideoEvent>(),
  };
}

void ActionEventCatalog::RegisterAll() {
  for (auto& counter : CreateAll()) ActionEventManager::SetActionEvent(std::move(counter));
  ActionEventManager::SetActionEventConfigHelper(std::make_shared<FirebaseActionEventConfigHelper>());
}

}  // namespace analytics
