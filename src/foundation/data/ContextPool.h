#pragma once
// Every per-player record holder made since the last reset, in construction order.
#include <cstddef>
#include <memory>
#include <vector>

namespace foundation {

class ContextHolderBase;

class ContextPool {
 public:
  // One list of holders. A holder knows its list and its slot in it, so leaving the list
  // costs the same however long it is; a list that goes away first lets its holders go.
  class List;
  // A list set aside by Take, to be put back by Restore or dropped.
  class Saved {
   public:
    Saved();
    Saved(Saved&&) noexcept;
    Saved& operator=(Saved&&) noexcept;
    ~Saved();

   private:
    friend class ContextPool;
    std::unique_ptr<List> list_;
  };

  static void Reset();
  static void Add(ContextHolderBase* one);
  // A destroyed holder takes itself off its list, so no list ever dangles.
  static void Remove(ContextHolderBase* one);
  static void LoadAllContext();
  static void SaveAllContext();
  // The holders of the current list, in construction order.
  static const std::vector<ContextHolderBase*>& list();
  // Sets the current list aside and starts an empty one (a failed load puts the previous
  // tree's holders back with Restore).
  static Saved Take();
  static void Restore(Saved holders);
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
