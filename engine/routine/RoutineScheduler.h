#pragma once
// The App's routine scheduler: steps waiting routines in the Routines phase (and the
// end-of-frame waits in the EndOfFrame phase) and ends them with their owners.
//
// Time waits sit in min-heaps by due time, so a frame costs what is due, not what is
// waiting; predicate waits are polled. A routine's coroutine frames are freed when it
// ends, never while one of them is running: a routine stopped from inside itself runs on
// to its next co_await and is freed as soon as it suspends there.
//
// Made on first use; the App's start-up should make it (app.Service<RoutineScheduler>())
// so that it hears of every component going away from the first frame on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler;

namespace detail {
// One coroutine frame under the scheduler: a started routine (its root) or a child it
// runs with co_await.
struct RoutineNode : std::enable_shared_from_this<RoutineNode> {
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<RoutinePromise> handle;
  RoutineNode* root = nullptr;             // the started routine this frame belongs to
  RoutineNode* parent = nullptr;           // the frame running this one as a child
  std::shared_ptr<RoutineNode> child;      // the child this frame runs, while it runs
  RoutineNode* startedChild = nullptr;     // a child whose first step is due at once
  uint64_t waitToken = 0;                  // moves on at every wait and at the end: old entries go stale

  // Started routines only.
  Component* owner = nullptr;
  Ref<Component> ownerRef;
  size_t ownerSlot = 0;
  bool busy = false;   // one of its frames is running
  bool ended = false;  // finished, stopped or gone with its owner
  std::vector<std::pair<std::weak_ptr<RoutineNode>, uint64_t>> waiters;  // routines awaiting its end
};
}  // namespace detail

class RoutineScheduler : public AppService {
 public:
  // Tolerance when comparing frame times with due times (sums of frame steps round).
  static constexpr double kTimeEpsilon = 1e-9;

  explicit RoutineScheduler(App& app);
  ~RoutineScheduler() override;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(detail::RoutineNode* root);
  void StopAll(Component* owner);
  // Started routines that have not ended.
  size_t runningCount() const { return running_; }

  // Called by the awaiters of a suspending routine frame.
  void AddTimedWait(detail::RoutineNode* node, double seconds, bool realtime);
  void AddNextFrameWait(detail::RoutineNode* node);
  void AddEndOfFrameWait(detail::RoutineNode* node);
  void AddPredicateWait(detail::RoutineNode* node, WaitUntil* wait);
  void AddHandleWait(detail::RoutineNode* waiter, const std::shared_ptr<detail::RoutineNode>& target);
  void BeginChild(detail::RoutineNode* parent, Routine::Handle child);
  // Frees the finished child of `parent`; returns the exception it ended with.
  std::exception_ptr EndChild(detail::RoutineNode* parent);

 private:
  struct Entry {
    std::shared_ptr<detail::RoutineNode> node;
    uint64_t token = 0;
    int frame = 0;  // frame in which the wait began
  };
  struct TimedEntry {
    double due;
    uint64_t seq;
    Entry entry;
  };
  struct LaterFirst {
    bool operator()(const TimedEntry& a, const TimedEntry& b) const {
      return a.due > b.due || (a.due == b.due && a.seq > b.seq);
    }
  };
  struct PredicateEntry {
    Entry entry;
    WaitUntil* wait;
  };

  Entry MakeEntry(detail::RoutineNode* node);
  static bool IsLive(const Entry& e) { return e.node->waitToken == e.token && !e.node->root->ended; }
  void Drive(detail::RoutineNode* start);
  void Resume(const Entry& e);
  // Marks a routine ended and hands back the routines that were waiting for it.
  std::vector<Entry> End(detail::RoutineNode* root);
  void Finish(detail::RoutineNode* root);
  void FreeFrames(detail::RoutineNode* root);
  bool Poll(const PredicateEntry& p);
  void StepRoutines();
  void StepEndOfFrame();
  void StepHeap(std::vector<TimedEntry>& heap, double now, int frame);
  void CompactHeap(std::vector<TimedEntry>& heap);
  void OnOwnerGone(Component* owner);

  App& app_;
  std::unordered_map<Component*, std::vector<std::shared_ptr<detail::RoutineNode>>> byOwner_;
  std::vector<TimedEntry> scaled_;
  std::vector<TimedEntry> realtime_;
  std::vector<Entry> nextFrame_;
  std::vector<Entry> endOfFrame_;
  std::vector<PredicateEntry> predicates_;
  std::vector<Entry> ready_;  // waiters of routines that were stopped: resumed in the next routine phase
  uint64_t seq_ = 0;
  size_t running_ = 0;
  int routinesHook_ = 0;
  int endOfFrameHook_ = 0;
  int destroyedHook_ = 0;
  std::unordered_set<int> going_;  // instance ids of components destroyed this frame
};

}  // namespace engine
