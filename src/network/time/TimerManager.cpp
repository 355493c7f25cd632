#include "src/network/time/TimerManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Console.h"
#include "src/foundation/core/Debugger.h"
#include "src/network/time/ServerTime.h"

namespace SvcModule::TimeUtility {
namespace {

using SvcPlatform::Diagnostics::Debugger;
using foundation::DateTime;

void Call(const TimerListener& listener, const DateTime& start, const DateTime& end) {
  try {
    if (listener.callback) listener.callback(start, end);
  } catch (const std::exception& e) {
    // One listener's fault must not silence the others, nor the timers after it.
    Debugger::LogError("TimerManager: a timer listener failed: " + std::string(e.what()));
  } catch (...) {
    Debugger::LogError("TimerManager: a timer listener failed");
  }
}

}  // namespace

TimerManager::~TimerManager() = default;

DateTime TimerManager::Now() { return ServerTime::Instance().GetServerTime(false); }

ITimerDataSource& TimerManager::Source() const {
  if (!dataSource_) throw std::logic_error("TimerManager: no data source; call Initialize first");
  return *dataSource_;
}

void TimerManager::Initialize(std::shared_ptr<ITimerDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  if (loopRunning_) return;
  loopRunning_ = true;
  UpdateLoop(this, life_).Forget();
}

int32_t TimerManager::AddListener(const TimerType& type, TimerEventType eventType, TimerCallback callback) {
  TimerListener listener;
  listener.key = ++listenerKey_;
  listener.eventType = eventType;
  listener.callback = std::move(callback);
  willAddListeners_.emplace_back(type, std::move(listener));
  return listenerKey_;
}

void TimerManager::RemoveListener(const TimerType& type, int32_t key) { willRemoveListeners_.emplace_back(type, key); }

engine::Task<void> TimerManager::UpdateLoop(TimerManager* self, std::weak_ptr<int> life) {
  while (!life.expired()) {
    try {
      self->RunPass();
    } catch (const std::exception& e) {
      Debugger::LogError("TimerManager: a timer pass failed: " + std::string(e.what()));
    }
    engine::Task<void> pause = engine::Delay(PassInterval, engine::DelayKind::Scaled);
    co_await pause;
  }
}

void TimerManager::RunPass() {
  for (const auto& [type, key] : willRemoveListeners_) {
    if (auto it = listenersDict_.find(type.val()); it != listenersDict_.end())
      std::erase_if(it->second, [key](const TimerListener& l) { return l.key == key; });
    std::erase_if(willAddListeners_, [&type, key](const auto& pending) {
      return pending.first == type && pending.second.key == key;
    });
  }
  willRemoveListeners_.clear();

  // Without a data source there is nothing to walk; the queues still move.
  if (dataSource_) {
    const DateTime now = Now();
    for (auto& [typeValue, listeners] : listenersDict_) {
      DateTime start, end;
      bool exists = false;
      try {
        exists = dataSource_->GetTimer(typeValue, start, end);
      } catch (const std::exception& e) {
        Debugger::LogError("TimerManager: reading timer " + std::to_string(typeValue) + " failed: " + e.what());
      }
      if (!exists) continue;
      // By index: a callback may add or extend timers, which arms listeners of this list.
      for (size_t i = 0; i < listeners.size(); ++i) {
        TimerListener& listener = listeners[i];
        if (listener.eventType == TimerEventType::TimerRunning) {
          if (start <= now && now <= end) Call(listener, start, end);
        } else if (listener.eventType == TimerEventType::TimerEnd) {
          if (!listener.isEventInvoked && end < now) {
            listener.isEventInvoked = true;
            Call(listener, start, end);
          }
        }
      }
    }
  }

  for (auto& [type, listener] : willAddListeners_) listenersDict_[type.val()].push_back(std::move(listener));
  willAddListeners_.clear();
}

bool TimerManager::IsRunning(const TimerType& type) {
  ITimerDataSource& source = Source();
  DateTime start, end;
  if (!source.GetTimer(type.val(), start, end)) return false;
  const DateTime now = Now();
  if (start <= now && now <= end) return true;
  source.ClearTimer(type.val());
  return false;
}

void TimerManager::AddTimer(const TimerType& type, int32_t min) { AddTimerSecond(type, min * 60); }

void TimerManager::AddTimerSecond(const TimerType& type, int32_t seconds) {
  ITimerDataSource& source = Source();
  const DateTime now = Now();
  DateTime start, end, base;
  if (source.GetTimer(type.val(), start, end)) {
    if (end < now || now < start) start = end = now;
    base = end;
  } else {
    start = now;
    base = now;
  }
  end = base.AddSeconds(seconds);
  Notify(type, start, end);
  source.SaveTimer(type.val(), start, end);
}

void TimerManager::AddTimer(const TimerType& type, const DateTime& endTime) {
  ITimerDataSource& source = Source();
  DateTime start, end;
  if (source.GetTimer(type.val(), start, end)) {
    if (endTime == end) return;
    if (endTime < end)
      engine::Console::LogWarning("AddTimer " + type.ToString() + " savedTime(" + end.ToGeneralString() +
                                  ") is longer than passedTime(" + endTime.ToGeneralString() + ")");
  } else {
    start = Now();
  }
  Notify(type, start, endTime);
  source.SaveTimer(type.val(), start, endTime);
}

void TimerManager::Notify(const TimerType& type, const DateTime& start, const DateTime& end) {
  auto it = listenersDict_.find(type.val());
  if (it == listenersDict_.end()) return;
  auto& listeners = it->second;
  for (size_t i = 0; i < listeners.size(); ++i) {
    // Outside the loop a listener's error reaches whoever added the timer.
    if (listeners[i].eventType == TimerEventType::TimerAdded) {
      if (listeners[i].callback) listeners[i].callback(start, end);
    }
    else if (listeners[i].eventType == TimerEventType::TimerEnd) listeners[i].isEventInvoked = false;
  }
}

void TimerManager::RemoveTimer(const TimerType& type) { Source().ClearTimer(type.val()); }

DateTime TimerManager::GetEndTime(const TimerType& type) {
  DateTime start, end;
  Source().GetTimer(type.val(), start, end);
  return end;
}

void TimerManager::ResetForTesting() { foundation::Singleton<TimerManager>::DestroyInstanceForTesting(); }

}  // namespace SvcModule::TimeUtility
