#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/core/ExceptionText.h"

namespace engine {

using detail::RoutineNode;

namespace {
std::string OwnerName(const RoutineNode* root) {
  Component* owner = root->ownerRef.get();
  return owner && owner->gameObject() ? owner->gameObject()->name() : std::string("(gone)");
}

// Negative waits mean "as soon as possible"; NaN would break the heap order.
double SaneSeconds(double seconds, const char* what) {
  if (std::isnan(seconds)) {
    Console::LogError(std::string(what) + ": the wait is not a number; waiting one frame instead");
    return 0;
  }
  return seconds < 0 ? 0 : seconds;
}
}  // namespace

RoutineScheduler::RoutineScheduler(App& app) : app_(app) {
  routinesHook_ = app_.AddHook(Phase::Routines, [this] { StepRoutines(); });
  endOfFrameHook_ = app_.AddHook(Phase::EndOfFrame, [this] { StepEndOfFrame(); });
  destroyedHook_ = app_.AddHook(Phase::Destroyed, [this] { going_.clear(); });
  app_.world().AddDestroyListener([this](Component* c) {
    going_.insert(c->GetInstanceID());
    OnOwnerGone(c);
  });
  // Disabling a component leaves its routines running; deactivating its object ends them.
  app_.world().AddDisableListener([this](Component* c) {
    if (c->isDestroying()) going_.insert(c->GetInstanceID());  // disabled on its way out
    if (c->gameObject() && !c->gameObject()->activeInHierarchy()) OnOwnerGone(c);
  });
}

RoutineScheduler::~RoutineScheduler() {
  app_.RemoveHook(routinesHook_);
  app_.RemoveHook(endOfFrameHook_);
  app_.RemoveHook(destroyedHook_);
  // Owners normally went with the world already; free whatever is left.
  std::vector<std::shared_ptr<RoutineNode>> left;
  for (auto& [owner, list] : byOwner_) left.insert(left.end(), list.begin(), list.end());
  for (auto& root : left) Stop(root.get());
  ready_.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) {
    Console::LogError("StartRoutine: the routine is empty; nothing was started");
    return {};
  }
  if (!owner || !owner->lifeToken()) {
    Console::LogError("StartRoutine: no owner component; the routine was not started");
    return {};
  }
  if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Console::LogError("StartRoutine: the routine couldn't be started because the game object '" +
                      (owner->gameObject() ? owner->gameObject()->name() : std::string()) + "' is inactive");
    return {};
  }
  if (going_.count(owner->GetInstanceID())) {
    // Started from its own OnDisable or OnDestroy: it would outlive its owner.
    Console::LogError("StartRoutine: the routine couldn't be started because '" + owner->gameObject()->name() +
                      "' is being destroyed");
    return {};
  }
  auto node = std::make_shared<RoutineNode>();
  node->scheduler = this;
  node->handle = routine.Release();
  node->handle.promise().node = node.get();
  node->root = node.get();
  node->owner = owner;
  node->ownerRef = owner;
  auto& list = byOwner_[owner];
  node->ownerSlot = list.size();
  list.push_back(node);
  ++running_;
  Drive(node.get());
  return RoutineHandle(node);
}

void RoutineScheduler::Stop(RoutineNode* root) {
  if (!root || root->ended) return;
  auto keep = root->shared_from_this();
  auto waiters = End(root);
  for (auto& w : waiters) ready_.push_back(std::move(w));
  if (!root->busy) FreeFrames(root);  // otherwise Drive frees them once the running frame suspends
}

void RoutineScheduler::StopAll(Component* owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  auto list = it->second;  // Stop edits the owner's list
  for (auto& root : list) Stop(root.get());
}

void RoutineScheduler::OnOwnerGone(Component* owner) {
  if (!byOwner_.empty()) StopAll(owner);
}

RoutineScheduler::Entry RoutineScheduler::MakeEntry(RoutineNode* node) {
  return Entry{node->shared_from_this(), ++node->waitToken, app_.time().frameCount};
}

void RoutineScheduler::AddTimedWait(RoutineNode* node, double seconds, bool realtime) {
  if (node->root->ended) return;
  seconds = SaneSeconds(seconds, realtime ? "WaitRealtime" : "WaitSeconds");
  const TimeState& t = app_.time();
  double now = realtime ? t.realtimeSinceStartup : t.time;
  auto& heap = realtime ? realtime_ : scaled_;
  heap.push_back(TimedEntry{now + seconds, ++seq_, MakeEntry(node)});
  std::push_heap(heap.begin(), heap.end(), LaterFirst{});
}

void RoutineScheduler::AddNextFrameWait(RoutineNode* node) {
  if (!node->root->ended) nextFrame_.push_back(MakeEntry(node));
}

void RoutineScheduler::AddEndOfFrameWait(RoutineNode* node) {
  if (!node->root->ended) endOfFrame_.push_back(MakeEntry(node));
}

void RoutineScheduler::AddPredicateWait(RoutineNode* node, WaitUntil* wait) {
  if (!node->root->ended) predicates_.push_back(PredicateEntry{MakeEntry(node), wait});
}

void RoutineScheduler::AddHandleWait(RoutineNode* waiter, const std::shared_ptr<RoutineNode>& target) {
  if (waiter->root->ended) return;
  Entry e = MakeEntry(waiter);
  if (target->ended) {
    ready_.push_back(std::move(e));
    return;
  }
  target->waiters.emplace_back(e.node, e.token);
}

void RoutineScheduler::BeginChild(RoutineNode* parent, Routine::Handle child) {
  auto node = std::make_shared<RoutineNode>();
  node->scheduler = this;
  node->handle = child;
  node->handle.promise().node = node.get();
  node->root = parent->root;
  node->parent = parent;
  parent->child = node;
  parent->startedChild = node.get();
}

std::exception_ptr RoutineScheduler::EndChild(RoutineNode* parent) {
  std::shared_ptr<RoutineNode> child = std::move(parent->child);
  if (!child) return nullptr;
  ++child->waitToken;
  child->parent = nullptr;
  std::exception_ptr error;
  if (child->handle) {
    error = child->handle.promise().error;
    std::exchange(child->handle, {}).destroy();
  }
  return error;
}

void RoutineScheduler::Drive(RoutineNode* start) {
  RoutineNode* root = start->root;
  if (root->busy || root->ended) return;
  auto keep = root->shared_from_this();
  root->busy = true;
  RoutineNode* cur = start;
  for (;;) {
    cur->handle.resume();
    if (root->ended) break;  // stopped while it ran
    if (cur->handle.done()) {
      if (!cur->parent) break;
      cur = cur->parent;  // a finished child resumes its parent in the same step
      continue;
    }
    if (cur->startedChild) {
      cur = std::exchange(cur->startedChild, nullptr);  // a child's first step runs at once
      continue;
    }
    break;  // waiting for something
  }
  root->busy = false;
  if (root->ended) {
    FreeFrames(root);
  } else if (root->handle.done()) {
    Finish(root);
  }
}

void RoutineScheduler::Resume(const Entry& e) {
  if (!IsLive(e)) return;
  RoutineNode* node = e.node.get();
  RoutineNode* root = node->root;
  Component* owner = root->ownerRef.get();
  if (!owner) {
    Stop(root);
    return;
  }
  if (owner->isDestroying()) return;  // goes with its owner at the end of the frame
  ++node->waitToken;
  Drive(node);
}

std::vector<RoutineScheduler::Entry> RoutineScheduler::End(RoutineNode* root) {
  root->ended = true;
  --running_;
  for (RoutineNode* n = root; n; n = n->child.get()) ++n->waitToken;
  auto it = byOwner_.find(root->owner);
  if (it != byOwner_.end()) {
    auto& list = it->second;
    size_t slot = root->ownerSlot;
    if (slot < list.size() && list[slot].get() == root) {
      if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->ownerSlot = slot;
      }
      list.pop_back();
    }
    if (list.empty()) byOwner_.erase(it);
  }
  std::vector<Entry> out;
  for (auto& [weak, token] : root->waiters)
    if (auto w = weak.lock()) out.push_back(Entry{std::move(w), token, 0});
  root->waiters.clear();
  return out;
}

void RoutineScheduler::Finish(RoutineNode* root) {
  std::exception_ptr error = root->handle.promise().error;
  std::string owner = OwnerName(root);
  auto waiters = End(root);
  if (error) Console::LogException("Routine on '" + owner + "' ended by an exception: " + DescribeException(error));
  FreeFrames(root);
  for (auto& w : waiters) Resume(w);
}

void RoutineScheduler::FreeFrames(RoutineNode* root) {
  std::vector<std::shared_ptr<RoutineNode>> chain;
  for (RoutineNode* n = root; n; n = n->child.get()) chain.push_back(n->shared_from_this());
  // Innermost first: a parent's frame still refers to the child it runs.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    RoutineNode* n = it->get();
    ++n->waitToken;
    n->startedChild = nullptr;
    n->child.reset();
    n->parent = nullptr;
    if (n->handle) std::exchange(n->handle, {}).destroy();
  }
}

void RoutineScheduler::StepHeap(std::vector<TimedEntry>& heap, double now, int frame) {
  std::vector<TimedEntry> notYet;  // due, but began this frame: at least one frame passes
  while (!heap.empty() && heap.front().due <= now + kTimeEpsilon) {
    std::pop_heap(heap.begin(), heap.end(), LaterFirst{});
    TimedEntry top = std::move(heap.back());
    heap.pop_back();
    if (!IsLive(top.entry)) continue;
    if (top.entry.frame >= frame) {
      notYet.push_back(std::move(top));
      continue;
    }
    Resume(top.entry);
  }
  for (auto& e : notYet) {
    heap.push_back(std::move(e));
    std::push_heap(heap.begin(), heap.end(), LaterFirst{});
  }
}

void RoutineScheduler::CompactHeap(std::vector<TimedEntry>& heap) {
  // Stopped routines leave entries behind; drop them once they outnumber the live ones.
  if (heap.size() < 64 || heap.size() < 2 * running_) return;
  std::erase_if(heap, [](const TimedEntry& e) { return !IsLive(e.entry); });
  std::make_heap(heap.begin(), heap.end(), LaterFirst{});
}

bool RoutineScheduler::Poll(const PredicateEntry& p) {
  // The predicate belongs to the routine: while it runs, the routine counts as running,
  // so a predicate that stops its own routine does not free the frame under itself.
  RoutineNode* root = p.entry.node->root;
  // The entry keeps its own frame's node alive; a child's root needs holding too.
  std::shared_ptr<RoutineNode> keep;
  if (root != p.entry.node.get()) keep = root->shared_from_this();
  root->busy = true;
  bool over = p.wait->Poll();
  root->busy = false;
  if (root->ended) {
    FreeFrames(root);
    return false;
  }
  return over;
}

void RoutineScheduler::StepRoutines() {
  const TimeState& t = app_.time();
  const int frame = t.frameCount;

  if (!ready_.empty()) {
    auto ready = std::move(ready_);
    ready_.clear();
    for (auto& e : ready) Resume(e);
  }

  StepHeap(scaled_, t.time, frame);
  StepHeap(realtime_, t.realtimeSinceStartup, frame);

  if (!nextFrame_.empty()) {
    auto due = std::move(nextFrame_);
    nextFrame_.clear();
    std::vector<Entry> later;
    for (auto& e : due) {
      if (!IsLive(e)) continue;
      if (e.frame >= frame) later.push_back(std::move(e));
      else Resume(e);
    }
    if (!later.empty()) {
      for (auto& e : nextFrame_) later.push_back(std::move(e));
      nextFrame_ = std::move(later);
    }
  }

  if (!predicates_.empty()) {
    auto polling = std::move(predicates_);
    predicates_.clear();
    std::vector<PredicateEntry> keep;
    for (auto& p : polling) {
      if (!IsLive(p.entry)) continue;
      if (p.entry.frame >= frame || !Poll(p)) {
        keep.push_back(std::move(p));
        continue;
      }
      Resume(p.entry);
    }
    for (auto& p : predicates_) keep.push_back(std::move(p));
    predicates_ = std::move(keep);
  }

  CompactHeap(scaled_);
  CompactHeap(realtime_);
}

void RoutineScheduler::StepEndOfFrame() {
  if (endOfFrame_.empty()) return;
  auto due = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& e : due) Resume(e);
}

}  // namespace engine
