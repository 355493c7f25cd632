#pragma once
// Named countdowns measured against the trusted clock: each timer type has a start and an
// end date that an outside data source stores. A loop, every 333 ms of game time, tells
// the running-listeners while a timer runs and the end-listeners once when it has ended;
// the added-listeners hear of every add or extension at once. Listener additions and
// removals are queued and applied between passes. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "src/foundation/core/SingletonBehaviour.h"
#include "src/network/time/ITimerDataSource.h"
#include "src/network/time/TimerListener.h"
#include "src/network/time/TimerType.h"

namespace SvcModule::TimeUtility {

class TimerManager : public foundation::Singleton<TimerManager> {
 public:
  static constexpr double PassInterval = 0.333;

  ~TimerManager();

  // Keeps the data source and starts the loop; a later call only replaces the source.
  void Initialize(std::shared_ptr<ITimerDataSource> dataSource);
  // The new listener takes part from the end of the next pass.
  int32_t AddListener(const TimerType& type, TimerEventType eventType, TimerCallback callback);
  // Takes effect at the start of the next pass, also for a listener still queued.
  void RemoveListener(const TimerType& type, int32_t key);

  // True while start <= now <= end; a timer that has ended, or lies ahead, is deleted.
  bool IsRunning(const TimerType& type);
  void AddTimer(const TimerType& type, int32_t min);
  // Extends a running timer by `seconds`; any other starts now.
  void AddTimerSecond(const TimerType& type, int32_t seconds);
  // Sets the end; the same end as stored changes nothing.
  void AddTimer(const TimerType& type, const foundation::DateTime& endTime);
  void RemoveTimer(const TimerType& type);
  foundation::DateTime GetEndTime(const TimerType& type);

  bool isLoopRunning() const { return loopRunning_; }
  static void ResetForTesting();

 private:
  friend class foundation::Singleton<TimerManager>;
  TimerManager() = default;

  static engine::Task<void> UpdateLoop(TimerManager* self, std::weak_ptr<int> life);
  void RunPass();
  void Notify(const TimerType& type, const foundation::DateTime& start, const foundation::DateTime& end);
  ITimerDataSource& Source() const;
  static foundation::DateTime Now();

  std::shared_ptr<ITimerDataSource> dataSource_;
  std::map<int32_t, std::vector<TimerListener>> listenersDict_;
  int32_t listenerKey_ = 0;
  std::vector<std::pair<TimerType, TimerListener>> willAddListeners_;
  std::vector<std::pair<TimerType, int32_t>> willRemoveListeners_;
  bool loopRunning_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace SvcModule::TimeUtility
