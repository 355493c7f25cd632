#include "src/analytics/actionevent/ActionEventManager.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/App.h"
#include "src/analytics/actionevent/PeriodicTimer.h"
#include "src/foundation/core/Debugger.h"

namespace analytics {
namespace {

using SvcPlatform::Diagnostics::Debugger;

struct Registry final : engine::AppService {
  explicit Registry(engine::App&) {}
  std::vector<std::shared_ptr<ActionEventBase>> allActionEvent;  // registration order
  std::shared_ptr<ActionEventConfigHelper> helper;
  std::string coinInventoryId = ActionEventManager::kDefaultCoinInventoryId;
};

Registry& R() { return engine::App::Current().Service<Registry>(); }

std::shared_ptr<ActionEventBase> Find(const std::string& key) {
  for (const auto& e : R().allActionEvent)
    if (e->Key() == key) return e;
  return nullptr;
}

}  // namespace

void ActionEventManager::SetActionEvent(std::shared_ptr<ActionEventBase> actionEvent) {
  if (!actionEvent) throw std::invalid_argument("ActionEventManager.SetActionEvent: no action event");
  if (Find(actionEvent->Key())) throw std::logic_error("An item with the same key has already been added. Key: " + actionEvent->Key());
  Debugger::Verbose("call SetActionEvent !! :: add ActionEvent to allActionEvent (dict) : " +
                    std::to_string(engine::App::Current().RealtimeSinceStartup()));
  R().allActionEvent.push_back(std::move(actionEvent));
}

void ActionEventManager::SetActionEventConfigHelper(std::shared_ptr<ActionEventConfigHelper> helper) {
  if (!helper) return;
  Debugger::Verbose("call SetActionEventConfigHelper !! :: will ActionEventConfigHelper.Init()");
  R().helper = helper;
  helper->Init();
  helper->AddOnFetchComplete([](ActionEventConfigHelper& h) { OnReadyActionEventConfig(h); });
}

void ActionEventManager::AddValue(const std::string& key, int value) {
  if (ActionEventBase* e = GetActionEvent(key)) e->SetValue(e->Value() + value);
}

void ActionEventManager::SetValue(const std::string& key, int value) {
  if (ActionEventBase* e = GetActionEvent(key)) e->SetValue(value);
}

ActionEventBase* ActionEventManager::GetActionEvent(const std::string& key) {
  if (auto e = Find(key)) return e.get();
  Debugger::Error("not contains ActionEvent Key : " + key);
  return nullptr;
}

std::vector<std::shared_ptr<ActionEventBase>> ActionEventManager::AllActionEvents() { return R().allActionEvent; }

std::string ActionEventManager::CoinInventoryId() { return R().coinInventoryId; }
void ActionEventManager::SetCoinInventoryId(const std::string& inventoryId) { R().coinInventoryId = inventoryId; }

void ActionEventManager::BeforeSceneLoad() {
  Debugger::Verbose("ActionEventManager::BeforeSceneLoad");
  const auto events = R().allActionEvent;
  for (const auto& e : events) {
    if (e->Type() != ActionEventType::DAILY) continue;
    std::weak_ptr<ActionEventBase> weak = e;
    PeriodicTimer::Add(foundation::TimeSpan::FromDays(1), [weak] {
      if (auto counter = weak.lock()) counter->Reset();
    });
  }
  for (const auto& e : events) e->Start();
  PeriodicTimer::Start();
}

void ActionEventManager::OnReadyActionEventConfig(ActionEventConfigHelper& helper) {
  Debugger::Verbose("OnReadyActionEventConfig !!");
  for (const auto& row : helper.Configs()) {
    Debugger::Verbose(row.key + " : cv30BoundaryValue : " + std::to_string(row.cv30BoundaryValue));
    if (ActionEventBase* e = GetActionEvent(row.key)) e->SetConfig(row);
  }
}

}  // namespace analytics
