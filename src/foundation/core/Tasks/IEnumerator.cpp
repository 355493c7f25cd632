#include "src/foundation/core/Tasks/IEnumerator.h"

#include <vector>

namespace Tasks {

void StepNested(std::vector<EnumeratorPtr>& stack, bool allowDownloads) {
  if (stack.empty()) return;
  EnumeratorPtr top = stack.back();
  if (!top->MoveNext()) {
    stack.pop_back();
    return;
  }
  const YieldValue& value = top->Current();
  if (auto* e = std::get_if<EnumeratorPtr>(&value)) {
    if (*e && *e != top) stack.push_back(*e);
  } else if (auto* s = std::get_if<EnumerablePtr>(&value)) {
    if (*s) {
      if (auto routine = (*s)->GetEnumerator()) stack.push_back(routine);
    }
  } else if (auto* d = std::get_if<DownloadPtr>(&value)) {
    if (allowDownloads && *d) stack.push_back(std::make_shared<DownloadEnumerator>(*d));
  }
}

engine::Routine Drive(EnumeratorPtr enumerator) {
  if (!enumerator) co_return;
  while (enumerator->MoveNext()) {
    YieldValue value = enumerator->Current();
    if (auto* w = std::get_if<WaitForSeconds>(&value)) {
      co_await engine::WaitSeconds(w->seconds);
    } else if (auto* e = std::get_if<EnumeratorPtr>(&value); e && *e && *e != enumerator) {
      co_await Drive(*e);
    } else if (auto* s = std::get_if<EnumerablePtr>(&value); s && *s) {
      co_await Drive((*s)->GetEnumerator());
    } else if (auto* h = std::get_if<engine::RoutineHandle>(&value); h && *h) {
      co_await *h;
    } else if (auto* d = std::get_if<DownloadPtr>(&value); d && *d) {
      co_await engine::WaitUntil([](const DownloadPtr& download) { return download->isDone(); }, *d);
    } else {
      co_await engine::NextFrame();
    }
  }
}

}  // namespace Tasks
