#pragma once
// Every per-player record holder made since the last reset, in construction order.
#include <vector>

namespace foundation {

class ContextHolderBase;

class ContextPool {
 public:
  static void Reset();
  static void Add(ContextHolderBase* one);
  // A destroyed holder takes itself off the list, so the list never dangles.
  static void Remove(ContextHolderBase* one);
  static void LoadAllContext();
  static void SaveAllContext();
  static const std::vector<ContextHolderBase*>& list();
  // Swaps the whole list (a failed load puts the previous tree's holders back).
  static std::vector<ContextHolderBase*> Take();
  static void Restore(std::vector<ContextHolderBase*> holders);
};

// The forwarding facade the containers call.
class ContextPoolAdapter {
 public:
  static void Reset() { ContextPool::Reset(); }
  static void Add(ContextHolderBase* one) { ContextPool::Add(one); }
  static void LoadAllContext() { ContextPool::LoadAllContext(); }
  static void SaveAllContext() { ContextPool::SaveAllContext(); }
};

}  // namespace foundation
