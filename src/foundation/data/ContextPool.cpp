#include "src/foundation/data/ContextPool.h"

#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/ContextHolder.h"

namespace foundation {

// Slots of holders that left are emptied and squeezed out in bulk, so a tree of any size
// is torn down in time proportional to its size whatever the order of its destruction.
class ContextPool::List {
 public:
  ~List() { Release(); }

  void Add(ContextHolderBase* h) {
    h->poolList_ = this;
    h->poolSlot_ = slots_.size();
    slots_.push_back(h);
  }

  void Remove(ContextHolderBase* h) {
    slots_[h->poolSlot_] = nullptr;
    h->poolList_ = nullptr;
    ++empty_;
    if (empty_ > 64 && empty_ * 2 > slots_.size()) Squeeze();
  }

  // The live holders in order.
  const std::vector<ContextHolderBase*>& Live() {
    if (empty_ > 0) Squeeze();
    return slots_;
  }

  // Lets every listed holder go: they then belong to no list.
  void Release() {
    for (ContextHolderBase* h : slots_)
      if (h) h->poolList_ = nullptr;
    slots_.clear();
    empty_ = 0;
  }

 private:
  void Squeeze() {
    size_t to = 0;
    for (ContextHolderBase* h : slots_) {
      if (!h) continue;
      h->poolSlot_ = to;
      slots_[to++] = h;
    }
    slots_.resize(to);
    empty_ = 0;
  }

  std::vector<ContextHolderBase*> slots_;
  size_t empty_ = 0;
};

namespace {

// Never destroyed: holders live in trees owned by other statics (the data container's
// root, a scene's copy of a level), and whichever of those goes last at exit still finds
// its list to leave.
std::unique_ptr<ContextPool::List>& CurrentOwner() {
  static auto* owner = new std::unique_ptr<ContextPool::List>(std::make_unique<ContextPool::List>());
  return *owner;
}

}  // namespace

ContextPool::Saved::Saved() = default;
ContextPool::Saved::Saved(Saved&&) noexcept = default;
ContextPool::Saved& ContextPool::Saved::operator=(Saved&&) noexcept = default;
ContextPool::Saved::~Saved() = default;

void ContextPool::Reset() { CurrentOwner()->Release(); }
void ContextPool::Add(ContextHolderBase* one) { CurrentOwner()->Add(one); }

void ContextPool::Remove(ContextHolderBase* one) {
  if (one->poolList_) one->poolList_->Remove(one);
}

void ContextPool::LoadAllContext() {
  SvcPlatform::Diagnostics::Debugger::Info("LoadAllContext");
  const auto copy = list();  // a load never adds holders, but stay safe if one does
  for (ContextHolderBase* h : copy) h->LoadContext();
}

void ContextPool::SaveAllContext() {
  SvcPlatform::Diagnostics::Debugger::Info("SaveAllContext");
  const auto copy = list();
  for (ContextHolderBase* h : copy) h->SaveContext();
}

const std::vector<ContextHolderBase*>& ContextPool::list() { return CurrentOwner()->Live(); }

ContextPool::Saved ContextPool::Take() {
  Saved saved;
  saved.list_ = std::exchange(CurrentOwner(), std::make_unique<List>());
  return saved;
}

void ContextPool::Restore(Saved holders) {
  if (!holders.list_) return;
  CurrentOwner() = std::move(holders.list_);  // the list replaced lets its holders go
}

}  // namespace foundation
