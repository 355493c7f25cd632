#include "src/foundation/data/ContextPool.h"

#include <algorithm>

#include "src/foundation/core/Debugger.h"
#include "src/foundation/data/ContextHolder.h"

namespace foundation {
namespace {

std::vector<ContextHolderBase*>& Instances() {
  static std::vector<ContextHolderBase*> instances;
  return instances;
}

}  // namespace

void ContextPool::Reset() { Instances().clear(); }
void ContextPool::Add(ContextHolderBase* one) { Instances().push_back(one); }

void ContextPool::Remove(ContextHolderBase* one) {
  auto& list = Instances();
  // Trees are torn down front to back, so the newest match is usually near the end.
  auto it = std::find(list.rbegin(), list.rend(), one);
  if (it != list.rend()) list.erase(std::next(it).base());
}

void ContextPool::LoadAllContext() {
  SvcPlatform::Diagnostics::Debugger::Info("LoadAllContext");
  const auto copy = Instances();  // a load never adds holders, but stay safe if one does
  for (ContextHolderBase* h : copy) h->LoadContext();
}

void ContextPool::SaveAllContext() {
  SvcPlatform::Diagnostics::Debugger::Info("SaveAllContext");
  const auto copy = Instances();
  for (ContextHolderBase* h : copy) h->SaveContext();
}

const std::vector<ContextHolderBase*>& ContextPool::list() { return Instances(); }

std::vector<ContextHolderBase*> ContextPool::Take() { return std::exchange(Instances(), {}); }

void ContextPool::Restore(std::vector<ContextHolderBase*> holders) { Instances() = std::move(holders); }

}  // namespace foundation
